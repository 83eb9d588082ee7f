/*
 * Takes play from a room whose lock has broken to the one above. OnTransitionStep advances the
 * index and announces the step, then either starts the climb or hands over to the end room. The
 * climb is two camera tweens: the start of the move marks the balloons as old and pushes them
 * back, and its end scales the world down again, ties the balloons to the new lock and resumes
 * play. Rooms, balloons and the camera rig have to be scaled together, or the picture would jump.
 */
#include "engine/tween/tweens.h"
#include "framework/events/game_events.h"
#include "framework/localization/qz_localization_manager.h"
#include "framework/quality/low_end_optimizer.h"
#include "framework/signals/signal_hub.h"
#include "framework/utility/scene/s_util.h"
#include "frontend/screens/menu_manager.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/balloons/gameplay_signals.h"
#include "gameplay/balloons/qz_pool_manager.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/moves/skip_rv_padlock.h"
#include "gameplay/flow/room/level.h"
#include "gameplay/flow/room/main_camera_parent.h"
#include "gameplay/locks/rope_base.h"
#include "gameplay/rooms/room_layout.h"
#include "gameplay/rooms/room_shell.h"
#include "progression/battle_pass/battle_pass_controller.h"
#include "startup/ads/qz_kelda.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"
#include "startup/telemetry/game_tracking.h"

using namespace Engine;
using Framework::Events;

namespace Gonflo {
namespace {

constexpr float ZoomOutSeconds = 1.5f;
constexpr float RevealSeconds = 0.6f;
/// The old room is gone by the time the rising floor has passed through it.
constexpr float VanishDelay = 1.9f;
// The old room is gone after 1.9 + 0.7 = 2.6 seconds, within the 3 of the climb.
constexpr float VanishSeconds = 0.7f;

std::vector<Balloon*> LiveBalloons() {
    const BalloonManager* balloons = BalloonManager::Instance();
    return balloons ? balloons->GetBalloons() : std::vector<Balloon*>();
}

// Null when the room has no main lock.
RopeBase* MainLockOf(const Level& room) {
    for (RopeBase* lock : room.object.GetAllInChildren<RopeBase>())
        if (lock->eRopeType == ERopeType::MAIN) return lock;
    return nullptr;
}

void MarkOld(Balloon& balloon) {
    balloon.DeselectMaterial();
    balloon.oldBall = true;
}

// Looks the manager up at the time of the call, since this also serves as the callback of an ad.
void ResumePlay() {
    if (BalloonManager* balloons = BalloonManager::Instance()) balloons->pauseGameplay = false;
}

}  // namespace

void GameManager::OnTransitionStep() {
    // Further calls after the last lock would push the index past the number of rooms.
    if (isLastLevelPortion) return;

    Events().onTransitionStepStart.Raise();
    signalHub->Get<LevelTransitionStarted>().Dispatch();
    // Worked out before the index is raised: with three rooms, index 2 is the last.
    const bool isLast = currentLevelIndex + 1 >= GetRoomsCount();
    GameTracking::RoomFinished(GameStatus::complete, isLast);
    ++currentLevelIndex;
    isLastLevelPortion = isLast;
    if (BattlePassController::IsEnabled())
        BattlePassController::Instance()->ChangeExperience(ABTestHandlerSO::Instance().battlePass.addExperienceValue);
    if (SkipRvPadlock* offer = SkipRvPadlock::Instance()) offer->Hide();
    Events().onTransitionStepDone.Raise();

    const bool hasNextRoom = OnTransitionStepSuccess();
    // The index is already raised here, which is what makes the portion name match the one sent at
    // the room's start.
    ReportPortion(PortionStatus::Complete);
    if (!hasNextRoom) return OnTransitionFinalStepSuccess();

    GameTracking::RoomStarted();
    if (BalloonManager* balloons = BalloonManager::Instance()) balloons->UpdateLevel();
}

bool GameManager::OnTransitionStepSuccess() {
    LowEndOptimizer::DoTransitionLogic();
    // A quick lock can break before the opening pan is over. Its end hides rooms, so it has to come first.
    cameraTweenMove.Kill(true);
    cameraTweenScale.Kill(true);
    if (isLastLevelPortion) return false;

    // In range, because the last portion has returned above.
    currentGameLevel = levels[currentLevelIndex];
    // The room beyond the next one is switched on as well: with three rooms, the climb to index 1
    // activates room 2, and the climb to index 2 activates none.
    if (currentLevelIndex + 1 < GetRoomsCount()) levels[currentLevelIndex + 1]->object.SetActive(true);
    StartClimb();
    if (MenuManager* menus = MenuManager::Instance()) menus->DOCongrats(Translate("STEP CLEARED"), 1, true);
    return true;
}

void GameManager::StartClimb() {
    Level& room = *currentGameLevel;
    room.ActivateLevelBeforeCameraEnds();
    if (room.shell) room.shell->FadeTo(1, RevealSeconds);
    if (RoomShell* old = GetPreviousLevel()->shell) old->FadeTo(0, VanishSeconds).SetDelay(VanishDelay);
    // Paint belongs to the pool, and would be left hanging in the sky.
    QZPoolManager::Instance().FadeAllSplats(VanishDelay + VanishSeconds);

    MainCameraParent& rig = *MainCameraParent::Instance();
    // The view grows to twice its size during the climb, so shadows must reach twice as far.
    // OnClimbEnd restores the distance.
    SetViewDistance(FarClip, SkyDistance, ShadowDistance * LevelZoomCoef);
    if (ABTestHandlerSO::Instance().GRADIANT_BALLOON()) rig.FadeGradientTo(currentLevelIndex, ClimbSeconds);
    cameraTweenScale =
        Tweens::Scale(rig.transform, room.transform.LocalScale(), ZoomOutSeconds).SetEase(Ease::InOutSine);
    // The move carries the callbacks because it outlasts the zoom, 3 seconds against 1.5.
    cameraTweenMove = Tweens::Move(rig.transform, room.transform.Position(), ClimbSeconds)
                          .SetEase(Ease::InOutSine)
                          .OnStart(*this, [this] { OnClimbStart(); })
                          .OnComplete(*this, [this] { OnClimbEnd(); });
}

void GameManager::OnClimbStart() {
    if (GlobalVariables::Instance().IsNormalMode()) {
        for (Balloon* balloon : LiveBalloons()) {
            MarkOld(*balloon);
            balloon->TweenMinimumSize(ZoomOutSeconds);
            // Relative to where each balloon is. OnClimbEnd brings them back to z 0.
            Tweens::MoveZ(balloon->transform, LevelZoomCoef * RoomLayout::Depth, ClimbSeconds)
                .Relative()
                .SetEase(Ease::InOutSine);
        }
    }
    Events().transitionOnStart.Raise();
    inTransition = true;
}

void GameManager::OnClimbEnd() {
    // The move can be completed early, while the zoom still runs. Finishing the zoom first gives
    // ScaleWorldBack the rig's final scale to divide by.
    cameraTweenScale.Kill(true);
    ScaleWorldBack();

    // The balloons still refer to the lock below, so each is given the new room's main lock, if it
    // has one.
    RopeBase* lock = MainLockOf(*currentGameLevel);
    for (Balloon* balloon : LiveBalloons()) {
        SUtil::Z(balloon->transform, 0);
        balloon->hasTouchedTheRope = false;
        if (lock) balloon->SetRope(lock, false);
        if (GlobalVariables::Instance().IsNormalMode()) MarkOld(*balloon);
        balloon->UpdateRadius(LevelZoomCoef);
        // One that rests against the rope already has to pay it too.
        balloon->RefreshContacts();
    }
    SetViewDistance(FarClip, SkyDistance, ShadowDistance);

    // Play resumes at once in this mode; otherwise it waits for the interstitial's callback.
    if (ABTestHandlerSO::Instance().inGameModes.stopAdWhileRunning)
        ResumePlay();
    else
        QZKelda::ShowInterstitial(*this, ResumePlay, "FS_transition");

    currentGameLevel->ActivateLevel();
    Events().transitionOnComplete.Raise();
    // Listeners of transitionOnComplete still see InTransition as true, while those of
    // LevelTransitionFinished see it as false.
    inTransition = false;
    signalHub->Get<LevelTransitionFinished>().Dispatch();
}

// Nothing moves on the screen: the world shrinks about the rig by as much as the rig does.
void GameManager::ScaleWorldBack() {
    Transform& rig = MainCameraParent::Instance()->transform;
    const Vec3 from = rig.Position();
    const Vec3 to{from.x, from.y, 0};
    // A rig at scale 2 gives 0.5: a room 20 above it ends up 10 above, and its scale goes from 4
    // to 2. The room just reached goes from 2 to 1.
    const float factor = 1 / rig.LocalScale().x;
    const auto shrink = [&](Transform& transform) {
        // A tween still running would write back positions or sizes from before the shrink.
        Tweens::Kill(transform);
        transform.SetPosition(to + (transform.Position() - from) * factor);
        transform.SetLocalScale(transform.LocalScale() * factor);
    };

    for (Level* room : levels) shrink(room->transform);
    for (Balloon* balloon : LiveBalloons()) shrink(balloon->transform);
    // The rig drops to z 0 and scale 1, the reference that the next climb starts from.
    rig.SetPosition(to);
    rig.SetLocalScale(1);
}

}  // namespace Gonflo
