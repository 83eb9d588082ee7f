/*
 * Keeps the level in memory beside its saved copy, so that the two can differ: SaveAhead and
 * DOReset write only the saved one, while Set changes both and raises the event.
 */
#include "gameplay/flow/score/current_level.h"

#include <algorithm>

#include "engine/storage/prefs.h"
#include "framework/utility/saved_values.h"

namespace Gonflo {
namespace {

constexpr Framework::GlobalSavedInt SavedLevel{"CurrentLevel"};

}  // namespace

void CurrentLevel::INIT() {
    level = std::min(SavedLevel.Get(), HighestSaved);
}

int CurrentLevel::Get() {
    CurrentLevel& self = Instance();
    // INIT caps only the top, so a saved 0 is corrected here, on first read.
    if (self.level < 1) {
        self.level = 1;
        SavedLevel.Set(self.level);
        Engine::Prefs::Flush();
    }
    return self.level;
}

void CurrentLevel::Set(int level) {
    CurrentLevel& self = Instance();
    if (level == self.level) return;
    self.level = level;
    SavedLevel.Set(level);
    self.onChangeCurrentLevel.Raise(level);
}

void CurrentLevel::SaveAhead(int level) {
    SavedLevel.Set(level);
}

void CurrentLevel::DOReset() {
    SavedLevel.Set(1);
    Engine::Prefs::Flush();
}

}  // namespace Gonflo
