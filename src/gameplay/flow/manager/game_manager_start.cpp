/*
 * Takes a level from scene load to the start of play, and switches survival mode on and off. Awake
 * resets shared state and builds the rooms, Start subscribes to events and prepares the game mode,
 * and ONStart begins play. Between the last two, the first touch outside the UI can stand in for
 * the start button. Both survival buttons change the game mode first and then go through
 * ForceReload, because the scene to enter is chosen from that mode.
 */
#include "economy/upgrades/incremental_config.h"
#include "engine/input/gestures.h"
#include "engine/physics/physics_2d.h"
#include "engine/storage/prefs.h"
#include "engine/storage/resources.h"
#include "framework/audio/sound_manager.h"
#include "framework/events/game_events.h"
#include "framework/localization/qz_localization_manager.h"
#include "framework/quality/low_end_optimizer.h"
#include "framework/utility/packed_prefs.h"
#include "frontend/screens/hud/ui_button_start.h"
#include "frontend/widgets/ui_tuto_container.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/balloons/balloon_rules.h"
#include "gameplay/balloons/qz_pool_manager.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/manager/lock_values.h"
#include "gameplay/flow/manager/next_scene.h"
#include "gameplay/flow/moves/canvas_move.h"
#include "gameplay/flow/room/collision_layers.h"
#include "gameplay/flow/room/level.h"
#include "gameplay/flow/score/current_level.h"
#include "gameplay/locks/ropes/rope.h"
#include "gameplay/timed/time_level_counter.h"
#include "progression/quests/stelm_quests_manager.h"
#include "publisher/publisher.h"
#include "startup/ads/qz_kelda.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"
#include "startup/telemetry/game_stats.h"
#include "startup/telemetry/game_tracking.h"
#include "startup/telemetry/qz_analytics.h"

using namespace Engine;
using Framework::Events;

namespace Gonflo {
namespace {

constexpr int RatingLevel = 2;
constexpr const char* RatingShownKey = "AppRater FORCE SHOW Level2";
constexpr int FirstLevelWithoutHint = 3;
constexpr int FirstLevelThatNeedsConnection = 3;

// The banner is hidden explicitly when neither condition holds, so one shown earlier is taken
// down.
void UpdateBanner() {
    const ABTestHandlerSO& hub = ABTestHandlerSO::Instance();
    if (hub.showBannerLogic.SHOW_BANNER() ||
        (hub.hideBannerInGameOnly.ACTIVATED() && GlobalVariables::Instance().IsMiniGameMode()))
        Publisher::Instance().ShowBanner();
    else
        Publisher::Instance().HideBanner();
}

// The flag is stored as soon as the prompt has been requested, so playing level 2 again does not
// ask a second time.
void AskForRatingOnce() {
    if (CurrentLevel::Get() != RatingLevel || Framework::PackedPrefs::GetBool(RatingShownKey)) return;
    Publisher::Instance().ShowRatingPrompt();
    Framework::PackedPrefs::SetBool(RatingShownKey, true);
}

// UpdateHint asks only below level 3, so level 1 gets the inflating hint and level 2 the rope
// hint.
const char* HintOf(int level) {
    if (level % 2 == 0) return "Balloons need to touch the rope to break the lock";
    return ABTestHandlerSO::Instance().tutorialSettings.UseTapAndHold ? "Tap & hold to inflate balloons"
                                                                      : "Hold down to inflate balloons!";
}

void UpdateHint() {
    UITutoContainer* hint = UITutoContainer::Instance();
    if (!hint) return;
    const int level = CurrentLevel::Get();
    if (level >= FirstLevelWithoutHint) return hint->ForceHideTuto();
    hint->Show();
    hint->SetText(Translate(HintOf(level)));
}

// When the button exists the press goes through it, so its own click handling runs. Without it the
// event is raised directly, and the request to start still goes out.
void PressStartButton() {
    if (UIButtonStart* button = UIButtonStart::Instance())
        button->OnClicked();
    else
        Events().onClickedStartButton.Raise();
}

/// Beside the mini-games button, a touch might be meant for either.
bool WaitsForStartButton() {
    const ABTestHandlerSO& hub = ABTestHandlerSO::Instance();
    const UIButtonStart* button = UIButtonStart::Instance();
    return !GlobalVariables::Instance().IsMiniGameMode() && hub.MINIGAMES_BUTTON_INGAME &&
           hub.miniGamesBadgeInGame.ACTIVATED() && button && button->IsButtonShown();
}

/// A room or a board that cannot be read leaves no level to play. Its error, which names the file and the place, is
/// all that is said: the game then quits as it does when it is closed, keeping whatever was saved.
void GiveUp(const std::exception& failure) {
    Log::Error("{}", failure.what());
    World::Current().RequestQuitAsFailed();
}

void TrackSurvivalButton(std::string name) {
    QZAnalytics::TrackCustomEvent(std::move(name), Json::Object({{"level", CurrentLevel::Get()}}), "custom");
}

}  // namespace

void GameManager::Awake() {
    GlobalVariables& globals = GlobalVariables::Instance();
    ABTestHandlerSO::Instance().CheckOverrideMaxEnemyHardLevel();
    const StelmQuestsManager* quests = StelmQuestsManager::Instance();
    // Without a quests manager the ratio is 1. ONStart multiplies the inflation speed by it, so an
    // active free booster doubles that speed.
    globals.preLevelBoosterInflationRatio = quests && quests->FreeBoosterIsActive() ? 2 : 1;
    globals.enemySpeedCurrent = globals.gameConfig.enemy_speed;
    SoundManager::SetShowingAds(false);
    SoundManager::SetScene3Loaded(true);
    Physics2D::SetGravity(Physics2D::DefaultGravity);
    SetUpCollisionLayers();
    DOAwake();

    if (UITutoContainer* hint = UITutoContainer::Instance()) hint->ForceHideTuto();
    // The pool is emptied before the rooms are built, so that objects spawned earlier do not turn
    // up in the new level.
    QZPoolManager::Instance().DespawnAll();
    Use<Gestures>().ignoreTouchesOverUi = true;
    if (QZKelda* ads = QZKelda::Instance()) ads->canShowPopupContinue = true;

    // This comes before the build, so whatever it sets up is in place while the rooms are created.
    BecomeInstance();
    // Only unreadable JSON and a missing resource end the run through GiveUp. Other exceptions
    // pass through to the caller.
    try {
        InstantiateLevel();
    } catch (const JsonError& failure) {
        GiveUp(failure);
    } catch (const ResourceNotFound& failure) {
        GiveUp(failure);
    }
}

void GameManager::Start() {
    // The level could not be built, and the run is ending.
    if (!currentGameLevel) return;
    UpdateBanner();
    LowEndOptimizer::DoTransitionLogic();
    SoundManager::SetShowingAds(false);
    MovesIncrementalConfig().onLevelUp.Subscribe(*this, &GameManager::OnIncrementalMoveUp);
    // Levels 1 and 2 register no watch, so losing the connection does not stop time there.
    if (CurrentLevel::Get() >= FirstLevelThatNeedsConnection) WatchConnection();
    if (BalloonManager* balloons = BalloonManager::Instance()) balloons->DOStart();
    GameTracking::RoomStarted();
    InitNumberOfMove();
    Physics2D::SetStepping(true);
    AskForRatingOnce();

    // DOStart returns false once it has asked for the boot scene. The intro, the activation and
    // the touch handling would be wasted on a level about to be replaced.
    if (!DOStart()) return;
    Events().initMenuManager.Raise(CurrentLevel::Get(), 1);
    PlayIntroPan();
    currentGameLevel->ActivateLevel();
    // Subscribed before PrepareMode, which presses the start button in survival mode. If that
    // press leads to ONStart, the subscription has to exist already for ONStart to remove it.
    Use<Gestures>().touchStart.Subscribe(*this, [this](const Gesture& touch) {
        if (!touch.isOverUi) OnFirstTouch();
    });
    PrepareMode();
}

// At most one branch applies, tested in this order: survival starts without waiting for a touch, a
// merge room has its ropes rescaled, and the harder level is kept for normal mode outside merge
// rooms.
void GameManager::PrepareMode() {
    const GlobalVariables& globals = GlobalVariables::Instance();
    if (globals.IsSurvivalMode()) {
        PressStartButton();
    } else if (BalloonRules::OfCurrentRoom().merge) {
        for (Level* room : levels)
            if (Rope* rope = room->object.GetInChildren<Rope>())
                rope->Init(LockValues::ForMerge(rope->value, CurrentLevel::Get()));
    } else if (ABTestHandlerSO::Instance().HARDER_LEVEL_SMT && globals.IsNormalMode()) {
        MakeCurrentLevelHard();
    }
}

void GameManager::WatchConnection() {
    // Both notices share this setter, so the flag and the time scale change together. At scale 0
    // anything on scaled time stands still, while the scene change in EnterNextScene counts
    // unscaled time and still goes through.
    const auto set = [this](bool disconnected) {
        isDisconnected = disconnected;
        Time::SetScale(disconnected ? 0 : 1);
    };
    Publisher::Instance().RegisterDisconnectionWatch(
        *this, [set] { set(true); }, [set] { set(false); });
}

void GameManager::StopWatchingConnection() {
    // Time is restarted only if this watch had stopped it, so a time scale set elsewhere is left
    // alone.
    Publisher::Instance().UnregisterDisconnectionWatch();
    // The notice that would have let time run again can no longer come.
    if (std::exchange(isDisconnected, false)) Time::SetScale(1);
}

void GameManager::OnFirstTouch() {
    HurryIntroPan();
    // The subscription goes even when the touch does not press the button. Later touches no longer
    // arrive here, and the start is left to the button itself.
    StopWaitingForTouch();
    if (!WaitsForStartButton()) PressStartButton();
}

void GameManager::StopWaitingForTouch() {
    Use<Gestures>().touchStart.Unsubscribe(*this);
}

void GameManager::ONStart() {
    // A repeated call during play does nothing, and a level that was won or lost cannot be started
    // again while its flag stands.
    if (GameHasStarted() || isSuccess || isGameOver) return;

    const ABTestHandlerSO& hub = ABTestHandlerSO::Instance();
    // Without fixPlaneMode the watch covers only the wait before play, so a connection lost later
    // no longer freezes the level. With it, the watch goes on during play.
    if (!hub.testFixs.fixPlaneMode) StopWatchingConnection();
    Physics2D::SetStepping(true);
    StopWaitingForTouch();
    UpdateHint();
    IGameManager::ONStart();
    // Play can begin without a touch, so the pan is hurried here as well as in OnFirstTouch.
    HurryIntroPan();

    if (BalloonManager* balloons = BalloonManager::Instance()) {
        // Set before OnStart, so the balloons begin with the right speed. A booster ratio of 2
        // with a slowing coefficient of 0.5, for example, gives 1.
        balloons->inflateSpeedMult = float(GlobalVariables::Instance().preLevelBoosterInflationRatio) *
                                     (hub.INFLATE_SLOWER() ? hub.INFLATE_SPEED_COEF() : 1);
        balloons->OnStart();
    }
}

// An upgrade gained during a level counts at once: one more move, held at the integer limit, and
// extra seconds if the level is timed. The statistic is recorded even when no move counter is on
// screen.
void GameManager::OnIncrementalMoveUp() {
    if (CanvasMove* counter = CanvasMove::Instance())
        counter->SetNumberOfMove(SaturatingAdd(counter->NumberOfMove(), 1));
    GameStats::OnIncrementalMovesGet(1);
    if (TimeLevelCounter* timer = TimeLevelCounter::Instance())
        timer->AddTime(TimeLevelCounter::SecondsPerUpgrade, true);
}

void GameManager::OnClickSurvivalModeButton() {
    TrackSurvivalButton("OnClickSurvivalModeButton");
    GlobalVariables::Instance().gameMode = EGameMode::SURVIVAL_MODE;
    PressStartButton();
    ForceReload();
}

void GameManager::OnClickExitSurvivalModeButton() {
    TrackSurvivalButton("OnClickExitSurvivalModeButton");
    GlobalVariables::Instance().gameMode = EGameMode::NORMAL_MODE;
    ForceReload();
}

// Unlike ReloadLevel, this shows no interstitial. The scene passed on is only a fallback: one
// already held in nextScene, as after a win, is entered instead.
void GameManager::ForceReload() {
    if (!BeginLeaving()) return;
    StopWaitingForTouch();
    QZPoolManager::Instance().DespawnAll();
    // Raised before the flush, so preferences that listeners write in response are saved too.
    Events().onMainSceneWillBeReload.Raise();
    Prefs::Flush();
    EnterNextScene(NextScene::OnForcedReload(isSuccess));
}

}  // namespace Gonflo
