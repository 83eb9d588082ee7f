/*
 * Holds the level manager's link to the rest of the game: its event listeners, the state that
 * survives scene loads, the questions about levels and rooms, and the work of each frame. The
 * manager itself belongs to a scene, so the reference to it, the win event and the loss count live
 * in AcrossLevels. Colours, sky and freezing are applied here to the objects of the room in play.
 */
#include "gameplay/flow/manager/game_manager.h"

#include "economy/upgrades/incremental_config.h"
#include "economy/upgrades/upgrades.h"
#include "engine/storage/prefs.h"
#include "engine/ui/graphics/image.h"
#include "framework/audio/sound_fx.h"
#include "framework/audio/sound_manager.h"
#include "framework/events/game_events.h"
#include "framework/injection/di_container.h"
#include "framework/signals/signal_hub.h"
#include "framework/ui/ui_frame.h"
#include "frontend/widgets/scenes/canvas_background.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/flow/colors/color_manager.h"
#include "gameplay/flow/manager/level_plan.h"
#include "gameplay/flow/room/level.h"
#include "gameplay/flow/score/current_level.h"
#include "gameplay/flow/score/forced_level.h"
#include "gameplay/rooms/room_layout.h"
#include "publisher/publisher.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/constants.h"
#include "startup/telemetry/game_stats.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float LeftTheRoomFadeSeconds = 0.3f;

/// What outlives the level scene.
struct AcrossLevels {
    Ref<GameManager> live;
    Event<> onSuccessLevel;
    int gameOverCount = 0;
};

// Each level has its own saved count, such as "numberOfTry 7". It follows the current level even
// while another is forced, and a new format would lose the counts already saved.
std::string TriesKey() {
    return fmt::format("numberOfTry {}", CurrentLevel::Get());
}

/// Whether `level` is `first`, or a whole number of periods after it. A period below 1 never repeats.
bool IsInSeries(int level, int first, int period) {
    // With a first of 10 and a period of 5, levels 10, 15 and 20 match, while 5 and 12 do not. The
    // period is tested before the division, and the wider type keeps the subtraction from
    // overflowing.
    return level == first || (level > first && period > 0 && (std::int64_t(level) - first) % period == 0);
}

}  // namespace

GameManager& GameManager::Build(Object& root) {
    GameManager& game = root.Add<GameManager>();
    Framework::GameEvents& events = Framework::Events();
    events.onClickedStartButton.Listen(game, &GameManager::OnClickedButtonStart);
    events.onClickRetryEvent.Listen(game, &GameManager::OnClickedRetryButtonGameOverUI);
    events.onClickedSkipLevelWithRVGameOverUI.Listen(game, &GameManager::SkipLevel);
    events.onClickedReviveButtonAtGameOver.Listen(game, &GameManager::OnRevive);
    return game;
}

// Both pointers are null until this has run, and UIFrame and OnTransitionStep dereference them.
void GameManager::Inject(Framework::Injector& in) {
    in(uiFrame, signalHub);
}

Ref<GameManager> GameManager::Instance() {
    return Use<AcrossLevels>().live;
}

void GameManager::BecomeInstance() {
    Use<AcrossLevels>().live = this;
}

Event<>& GameManager::OnSuccessLevel() {
    return Use<AcrossLevels>().onSuccessLevel;
}

// A reference, so that callers count and reset in place.
int& GameManager::GameOverCount() {
    return Use<AcrossLevels>().gameOverCount;
}

int GameManager::NumberOfTry() {
    return Prefs::GetInt(TriesKey());
}

void GameManager::SetNumberOfTry(int tries) {
    Prefs::SetInt(TriesKey(), tries);
}

int GameManager::GetLoadedLevel() {
    return ForcedLevel::IsSet() ? ForcedLevel::Get() : CurrentLevel::Get();
}

// The list holds the first hard level and then the period. A period below 1 turns off the whole
// series, though IsInSeries alone would still accept the first level. The answer also depends on a
// rewarded video being available, so it can change between two calls.
bool GameManager::IsLoadedLevelHard() {
    const std::vector<int>& series = ABTestHandlerSO::Instance().HARDER_LEVELS;
    return series.size() >= 2 && series[1] > 0 && IsInSeries(GetLoadedLevel(), series[0], series[1]) &&
           Publisher::Instance().IsRewardedVideoAvailable();
}

bool GameManager::IsChokePoint() {
    const MovesDifficultyTest& difficulty = ABTestHandlerSO::Instance().movesDifficulty;
    return difficulty.isChokePointMode && difficulty.chokePointDelay > 0 &&
           IsInSeries(GetLoadedLevel(), difficulty.firstChokePoint, difficulty.chokePointDelay);
}

IncrementalConfig& GameManager::MovesIncrementalConfig() {
    return Upgrades::Instance().Moves();
}

// Once the last lock of three rooms is broken, currentLevelIndex is 3, but the room in play is
// still the last one and is found at 2.
int GameManager::GetLevelIndex(const Level* room) const {
    const auto found = std::ranges::find(levels, room, &Ref<Level>::Get);
    return found == levels.end() ? currentLevelIndex : int(found - levels.begin());
}

Level* GameManager::GetPreviousLevel() const {
    const int index = GetCurrentLevelIndex();
    return index > 0 ? levels[index - 1].Get() : nullptr;
}

Level* GameManager::GetFirstLevel() const {
    return levels.empty() ? currentGameLevel : levels.front();
}

float GameManager::GetLevelHeight() const {
    return RoomLayout::Height;
}

// Doubles with each broken lock, starting from 1: after three locks it is 8.
float GameManager::GetCurrentLevelZoom() const {
    return std::pow(LevelZoomCoef, float(currentLevelIndex));
}

void GameManager::Update() {
    // Time before play starts counts neither for the room nor for the statistics.
    if (GameHasStarted()) {
        portionTime += Time::Delta();
        GameStats::SpendTime(Time::Delta());
    }
    if (endRoomCamera) FollowBalloonsInEndRoom();
    // Only a room of the level spills balloons over its rope: a mini-game's board is laid out its own way.
    if (GameHasStarted() && !inTransition && !isLastLevelPortion && currentGameLevel && !IsPlayingMiniGame())
        FadeNumbersOutOfTheRoom();
}

// A room filled from below can push a balloon out over its rope. It floats off into the sky and up past the top bar,
// and has paid what it will: its number goes as it leaves.
void GameManager::FadeNumbersOutOfTheRoom() {
    // The room's position is its centre, so half the height leads to its top edge.
    const float top = currentGameLevel->transform.Position().y + RoomLayout::Height / 2;
    for (Balloon* balloon : BalloonManager::Instance()->GetBalloons()) {
        // The whole balloon must be above the edge, so its lowest point is compared. With a top of
        // 5 and a scale of 1, a balloon at 5.4 stays and one at 5.5 has left. The flag makes the
        // fade start once.
        if (balloon->hasLeftTheRoom || balloon->transform.Position().y - balloon->Scale() / 2 < top) continue;
        balloon->hasLeftTheRoom = true;
        balloon->FadeTextOut(LeftTheRoomFadeSeconds);
    }
}

// The increment selects the colours of a level other than the current one without changing the
// saved level.
void GameManager::SetColors(int increment) {
    const int level = CurrentLevel::Get() + increment;
    const ColorManager& colors = ColorManager::Instance();
    colors.SetColors(level);

    const std::optional<Color> top = colors.GetColor(level, ColorsName::Sky1);
    const std::optional<Color> bottom = colors.GetColor(level, ColorsName::Sky2);
    // The sky needs both of its colours; when the set lacks either, it keeps what it has.
    if (canvasBackground && top && bottom) canvasBackground->SetColor(*top, *bottom);
}

void GameManager::UpdateSky(const Sprite& picture) {
    if (!canvasBackground) return;
    // Made at the first picture and reused for later ones.
    if (!skyPicture) {
        skyPicture = AddUi<Image>(canvasBackground->object, "SkyPicture");
        skyPicture->preserveAspect = false;
    }
    skyPicture->SetSprite(picture);
}

void GameManager::FreezeEnemies() {
    SoundManager::PlayFX(SoundFX::SOUND_FREEZE);
    // Only the enemies of the room in play are paused. The call is virtual, so a pulsating enemy
    // stops swelling too.
    for (Enemy* enemy : currentGameLevel->object.GetAllInChildren<Enemy>()) enemy->PauseEnemy(true, true);
}

void GameManager::UnFreezeEnemies() {
    for (Enemy* enemy : currentGameLevel->object.GetAllInChildren<Enemy>()) enemy->PauseEnemy(false, false);
}

}  // namespace Gonflo
