/*
 * Keeps three kinds of mini-game progress in the preferences: levels won and early unlocks under
 * one key per game title, and one highest opened level for all games. Wins, unlocks and openings
 * pass through `Raise`, so they can't lower a saved number, while `SetReached` writes directly.
 */
#include "minigames/base/mini_game_progress.h"

#include "engine/storage/prefs.h"
#include "minigames/base/mini_game_info.h"

using namespace Engine;

namespace Gonflo::MiniGameProgress {
namespace {

constexpr const char* ReachedPrefix = "MINIGAME_";
constexpr const char* UnlockedPrefix = "MINIGAME_UNLOCKED_";
constexpr const char* HighestOpenedKey = "MINIGAME_LEVEL";

void Raise(const std::string& key, int value) {
    if (value <= Prefs::GetInt(key)) return;
    Prefs::SetInt(key, value);
    Prefs::Flush();
}

}  // namespace

int Reached(const MiniGameInfo& game) {
    return Prefs::GetInt(ReachedPrefix + game.miniGameTitle);
}

// Winning index 3 offers 4. If 6 is already saved, `Raise` leaves it and skips the flush.
void RecordWin(const MiniGameInfo& game, int index) {
    Raise(ReachedPrefix + game.miniGameTitle, index + 1);
}

void SetReached(const MiniGameInfo& game, int reached) {
    Prefs::SetInt(ReachedPrefix + game.miniGameTitle, reached);
    Prefs::Flush();
}

bool IsUnlockedEarly(const MiniGameInfo& game) {
    return Prefs::GetInt(UnlockedPrefix + game.miniGameTitle) > 0;
}

void UnlockEarly(const MiniGameInfo& game) {
    Raise(UnlockedPrefix + game.miniGameTitle, 1);
}

int HighestOpened() {
    return Prefs::GetInt(HighestOpenedKey);
}

void RecordOpened(int level) {
    Raise(HighestOpenedKey, level);
}

}  // namespace Gonflo::MiniGameProgress
