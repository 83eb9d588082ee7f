/*
 * Carries a mini-game from its first touch to its end and hands events of the game and the finger
 * on to the virtual hooks. `hasStarted`, `isSuccess` and `isGameOver` hold its state: whichever of
 * `DoSuccess` and `DoGameOver` comes first shuts out the other. A revive clears a loss, but
 * nothing clears a win. The game manager is told separately and sometimes later, so for a while
 * the two can disagree.
 */
#include "minigames/base/mini_game_level.h"

#include "engine/input/gestures.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"
#include "framework/events/game_events.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/enemies/enemy_box.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/score/forced_level.h"
#include "minigames/base/level_progress_bar.h"
#include "minigames/base/mini_game_progress.h"
#include "startup/config/global_variables.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// Not the remote frequency: a denser map must not make the games harder sooner.
constexpr int LevelsPerGame = 5;
constexpr float ShrinkSeconds = 1;
constexpr float ShrunkBox = 0.01f;

}  // namespace

MiniGameLevel* MiniGameLevel::Current() {
    const GameManager* game = GameManager::Instance();
    // The cast gives null for a level of another type, and also when there is no current level.
    return game ? dynamic_cast<MiniGameLevel*>(game->GetCurrentLevel()) : nullptr;
}

int MiniGameLevel::GetMiniGameLevelLoop() {
    const int games = GlobalVariables::Instance().MiniGameLevelsLength();
    // With 4 games, level 50 gives 50 / 5 - 1 = 9, and 9 / 4 = 2 rounds. The `max` keeps levels
    // below 5 from going negative, and `games` is tested first because it is the divisor.
    return ForcedLevel::IsSet() && games > 0 ? std::max(ForcedLevel::Get() / LevelsPerGame - 1, 0) / games : 0;
}

void MiniGameLevel::ListenToLevel() {
    Framework::GameEvents& events = Framework::Events();
    events.gameHasStartedEvent.Listen(*this, &MiniGameLevel::OnGameHasStarted);
    // The game manager began to listen first, so it hears this last.
    events.onClickedReviveButtonAtGameOver.Listen(*this, &MiniGameLevel::OnRevive);
    // The hook takes a reference, so this event must carry a balloon. The next one passes its
    // pointer on as it is, since that may be null.
    events.onBalloonCreated.Listen(*this, [this](Balloon* balloon) { OnBalloonCreated(*balloon); });
    events.onBalloonCreatedButDestroyed.Listen(*this, &MiniGameLevel::OnBalloonCreatedButDestroyed);
    // Its balls go back to their pools now, while the scene lasts until the end of the frame.
    events.onMainSceneWillBeReload.Listen(*this, [this] {
        UnsubscribeTouch();
        SetEnabled(false);
    });
}

void MiniGameLevel::Awake() {
    // It stays alive, because wins and pops still pass through it.
    if (BalloonManager* balloons = BalloonManager::Instance(); balloons && !useBalloonManager)
        balloons->object.SetActive(false);
}

void MiniGameLevel::Update() {
    if (progressBar) progressBar->SetProgression(GetProgression());
}

bool MiniGameLevel::IsPlaying() const {
    const GameManager* game = GameManager::Instance();
    // Its own flags are needed beside the manager's, which hears of a loss only after `lossDelay`
    // and of some wins a moment late.
    return game && game->GameHasStarted() && !game->isSuccess && !isSuccess && !isGameOver;
}

// The notice comes again at each end and revive.
void MiniGameLevel::OnGameHasStarted(bool started) {
    // The order of the test matters: a notice of `false` must not mark the game as started. Of
    // true, false, true, only the first gets through.
    if (!started || std::exchange(hasStarted, true)) return;
    HideBubbles();
    if (progressBar) progressBar->Show();
    // Before `OnStart`, so that if the hook ends the game at once, the unsubscribing comes last
    // and holds.
    SubscribeTouch();
    OnStart();
}

void MiniGameLevel::DoSuccess() {
    if (isSuccess || isGameOver) return;
    // Set before anything else, so that a second call, even from a hook or while the announcement
    // waits, stops at the test above.
    isSuccess = true;
    SaveMinigameProgression();
    if (progressBar) progressBar->Hide();
    UnsubscribeTouch();

    // A revive can leave nothing to do, and the game manager has to resume before it can be won.
    if (GameManager::Instance()->isGameOver)
        CallAfter(
            *this, 0, [this] { AnnounceWin(); }, TimeBase::Unscaled);
    else
        AnnounceWin();
}

void MiniGameLevel::AnnounceWin() {
    GameManager& game = *GameManager::Instance();
    win == Win::AtOnce ? game.OnSuccess() : game.OnTransitionStep();
    RemoveBoxes();
    OnWon();
}

void MiniGameLevel::DoGameOver() {
    // The exchange tests and sets in one step, and is not reached after a win, so a won game is
    // never marked as lost.
    if (isSuccess || std::exchange(isGameOver, true)) return;
    if (!hearsTouchWhenLost) UnsubscribeTouch();
    OnLost();
    const auto lose = [] { GameManager::Instance()->OnGameOver(); };
    if (lossDelay > 0)
        CallAfter(*this, lossDelay, lose, TimeBase::Unscaled);
    else
        lose();
}

void MiniGameLevel::OnRevive(bool success) {
    if (!success) return;
    // Cleared before `OnRevived`, because that hook may find the board already solved, and
    // `DoSuccess` does nothing while the game counts as lost. The touch is subscribed before it
    // too, so that such a win can take it away again.
    isGameOver = false;
    SubscribeTouch();
    OnRevived();
}

void MiniGameLevel::SaveMinigameProgression() const {
    if (!HasNumberedLevels()) return;
    // A map node leaves the index of whichever game was played last.
    MiniGameProgress::RecordWin(*info, Wrap(GlobalVariables::Instance().miniGameLevelIndex, info->LevelsOffered()));
}

void MiniGameLevel::ShrinkAway(Object& leaving, float scale) {
    // Colliders go at once, so nothing bumps into the object during the second in which it
    // shrinks.
    for (Collider2D* collider : leaving.GetAllInChildren<Collider2D>()) collider->SetEnabled(false);
    Tweens::Scale(leaving.transform, scale, ShrinkSeconds).OnComplete(leaving, [&leaving] {
        leaving.SetActive(false);
    });
}

void MiniGameLevel::RemoveBoxes() const {
    // Takes every `EnemyBox` under the level, not just a `LooseBox`.
    for (EnemyBox* box : object.GetAllInChildren<EnemyBox>()) ShrinkAway(box->object, ShrunkBox);
}

void MiniGameLevel::RemoveBoxesInView() const {
    for (EnemyBox* box : object.GetAllInChildren<EnemyBox>())
        if (box->object.GetInChildren<Renderer>()->IsVisible()) ShrinkAway(box->object, ShrunkBox);
}

void MiniGameLevel::SubscribeTouch() {
    // A game with `hearsTouchWhenLost` is still subscribed when it is revived; without this, its
    // hooks would be registered twice.
    UnsubscribeTouch();
    if (useBalloonManager) return;
    Gestures& gestures = Use<Gestures>();
    gestures.touchDown.Subscribe(*this, [this](const Gesture& gesture) {
        // The old value is false just for the first event of a touch, which makes the landing
        // happen once.
        if (!std::exchange(onTouchDown, true)) OnFingerLanded(gesture);
        // Asked again because `OnFingerLanded` may have ended the game; `UnsubscribeTouch` then
        // cleared the flag, and this touch must go no further.
        if (onTouchDown) OnFingerDown(gesture);
    });
    gestures.touchUp.Subscribe(*this, [this](const Gesture& gesture) {
        // A release without a landing seen by this subscription is dropped.
        if (std::exchange(onTouchDown, false)) OnFingerUp(gesture);
    });
}

void MiniGameLevel::UnsubscribeTouch() {
    Use<Gestures>().touchDown.Unsubscribe(*this);
    Use<Gestures>().touchUp.Unsubscribe(*this);
    onTouchDown = false;
}

Vec2 MiniGameLevel::ToWorld(const Gesture& gesture) {
    return Camera::Main()->ScreenToPlane(gesture.position);
}

float MiniGameLevel::PixelsPerUnit() {
    const Camera& camera = *Camera::Main();
    // Measures between two points at depth 0, so under a perspective camera the result holds for
    // that plane alone.
    return camera.WorldToScreenPoint(Axis::Right).x - camera.WorldToScreenPoint(Vec3(0)).x;
}

}  // namespace Gonflo
