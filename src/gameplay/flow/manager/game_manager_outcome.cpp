/*
 * Carries a level from its outcome to what follows. A win runs from OnSuccess through
 * DOSuccessLogic, an optional chest popup and SpawnNSuccessLogic to the win screen, whose closing
 * loads a bonus level or reloads. SaveLevelEnd is reached from several of these steps but takes
 * effect once, guarded by levelEndSaved, and needs nbStarsToSpawn to be set before it. A loss goes
 * through OnGameOver and DOGameover, which stops physics and remembers the coins; OnRevive
 * restores both.
 */
#include "competitions/leaderboard/fake_leaderboard.h"
#include "economy/currency/currency_manager.h"
#include "economy/currency/reward_manager.h"
#include "economy/rewards/level_end/unlock_chest_popup.h"
#include "engine/physics/physics_2d.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphics/label.h"
#include "framework/audio/sound_fx.h"
#include "framework/audio/sound_manager.h"
#include "framework/localization/qz_localization_manager.h"
#include "framework/ui/ui_frame.h"
#include "frontend/screens/game_over/revive_button_at_game_over.h"
#include "frontend/screens/game_over/skip_level_rv_button.h"
#include "frontend/screens/game_over/ui_button_next_level.h"
#include "frontend/screens/game_over/ui_panel_game_over.h"
#include "frontend/screens/menu_manager.h"
#include "frontend/screens/top_bar/top_border_handler.h"
#include "frontend/screens/win/level_win_screen.h"
#include "frontend/widgets/ui_tuto_container.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/moves/canvas_move.h"
#include "gameplay/flow/room/level.h"
#include "gameplay/flow/room/main_camera_parent.h"
#include "gameplay/flow/score/current_level.h"
#include "gameplay/locks/rope_end_chest.h"
#include "gameplay/rooms/room_layout.h"
#include "minigames/bonus/bonus_level_manager.h"
#include "progression/survival/survival_mode_manager.h"
#include "startup/ads/qz_kelda.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"
#include "startup/telemetry/game_stats.h"
#include "startup/telemetry/game_tracking.h"
#include "startup/telemetry/transaction_info.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float VictoryRise = RoomLayout::Height / 2;
constexpr float StarsPaidAfter = 1.5f;
constexpr float ChestPopupDelay = 2;
constexpr int FirstLevelWithShutChestPopup = 5;
constexpr int Fireworks = 5;
// The count has to exceed this, so the skip button first shows on the third loss since the count
// was last reset.
constexpr int LossesBeforeSkipOffer = 2;
/// What a revive gives while the moves difficulty is off.
constexpr int WinMovesOnRevive = 5;

float Between(float low, float high) {
    return Random::Shared().Range(low, high);
}

// Runs on unscaled time, so a slowed or paused game does not hold the sound back. Only the pointer
// is kept: the text must outlive the delay, as a constant does.
void PlayLater(const Tracked& owner, float seconds, const char* sound) {
    CallAfter(
        owner, seconds, [sound] { SoundManager::PlayFX(sound); }, TimeBase::Unscaled);
}

/// The coins were saved with the level's end; the wallet shows them as they land, even if the level is left first.
void GiveObtainedCoinsInLevel(int stars, std::optional<CurrencyManager::HeldCoins>& held) {
    RewardManager::DoCollectCoins(stars);
    CurrencyManager* wallet = CurrencyManager::Instance();
    if (!wallet || !held) return;
    // The exchange empties held, so the same coins cannot be shown twice. The delayed call is tied
    // to the wallet and carries its own coins, so it does not need the game manager.
    const auto show = [wallet, coins = *std::exchange(held, std::nullopt)]() mutable {
        wallet->ShowCoins(coins, TransactionInfo::FromLevel);
    };
    CallAfter(*wallet, StarsPaidAfter, show, TimeBase::Unscaled);
}

int CoinsEarned() {
    const RewardManager* rewards = RewardManager::Instance();
    return rewards ? rewards->coinsEarned : 0;
}

void OfferWaysOn() {
    const UIPanelGameOver* panel = UIPanelGameOver::Instance();
    if (!panel) return;
    const UIButtonNextLevel& buttons = *panel->selectedRevivePanel;
    buttons.reviveButtonAtGameOver->Show();
    if (GameManager::GameOverCount() > LossesBeforeSkipOffer)
        buttons.buttonSkipLevelWithRV->Show();
    else
        buttons.buttonSkipLevelWithRV->Hide();
}

void ResetEnemy(const Level& room) {
    for (Enemy* enemy : room.object.GetAllInChildren<Enemy>())
        if (!enemy->pause) enemy->RestartEnemy();
}

void GrantReviveMoves() {
    CanvasMove* counter = CanvasMove::Instance();
    if (!counter) return;
    const int moves = GameManager::MovesOnRevive();
    counter->Init(moves, false, true);
    GameStats::MovesFromRevive(moves);
    // A mini-game that counts no moves hides its counter, and has nothing to announce.
    if (const TopBorderHandler* bar = TopBorderHandler::Instance();
        bar && !bar->movesCounter->ActiveSelf() && GlobalVariables::Instance().IsMiniGameMode())
        return;
    // The text is looked up at run time, so a translation must be a valid format string, with {0}
    // where the number goes; fmt throws on a malformed one.
    if (MenuManager* menus = MenuManager::Instance())
        menus->DOCongratsLONG(fmt::format(fmt::runtime(Translate("+{0} MOVES")), moves));
}

}  // namespace

void GameManager::OnSuccess() {
    // A win can be announced more than once, for instance by FollowBalloonsInEndRoom on a later
    // frame. DOSuccessLogic sets the flag, so only the first one counts, and OnGameOver tests it
    // too.
    if (isSuccess) return;
    endRoomCamera.reset();
    PlayLater(*this, Between(0.05f, 0.07f), SoundFX::PUZZLE_Success_Guitar_2_Three_Note_Dry_stereo);
    DOSuccessLogic();
    // Raised after DOSuccessLogic, so listeners find isSuccess set and the loss count at zero.
    OnSuccessLevel().Raise();
}

void GameManager::DOSuccessLogic() {
    GameOverCount() = 0;
    isSuccess = true;
    // An end-room move may still be running; it is killed first so that it does not fight the rise
    // over the rig's position.
    cameraTweenMove.Kill();
    if (MainCameraParent* rig = MainCameraParent::Instance())
        Tweens::MoveY(rig->transform, VictoryRise, ClimbSeconds).Relative().SetEase(Ease::InOutSine);

    // Each unused move becomes a star: 7 moves left give 7. Without a counter the number stays as
    // it was.
    if (const CanvasMove* counter = CanvasMove::Instance()) {
        // Counted already where the chest's opening saved the win.
        if (!levelEndSaved) nbStarsToSpawn = counter->NumberOfMove();
        if (counter->textNumberOfMove) counter->textNumberOfMove->SetText("0");
    }
    if (ChestPopupFollows())
        CallAfter(*this, ChestPopupDelay, [this] { OpenChestPopup(); });
    else
        SpawnNSuccessLogic();
}

// Asked both at the chest's opening and at the win, so the two agree on who saves: without the
// popup OnEndChestOpened does it at once, with it the popup's paid step does.
bool GameManager::ChestPopupFollows() const {
    return ABTestHandlerSO::Instance().NEW_CHEST_POPUP && GlobalVariables::Instance().IsNormalMode();
}

void GameManager::OnEndChestOpened() {
    if (ChestPopupFollows()) return;
    // The stars have to be counted before SaveLevelEnd, which pays out this number.
    if (const CanvasMove* counter = CanvasMove::Instance()) nbStarsToSpawn = counter->NumberOfMove();
    SaveLevelEnd();
}

void GameManager::OpenChestPopup() {
    const RopeEndChest* chest = EndChest();
    // A missing chest counts as nothing remaining, so the popup then opens with ChestAnimation.
    // With 12 left to pay, level 4 skips the popup and level 5 opens it with UnlockChest.
    const int remaining = chest ? std::max(chest->GetCurrentValue(), 0) : 0;
    if (chest && chest->chest2D) chest->chest2D->SetActive(remaining > 0);
    if (remaining > 0 && CurrentLevel::Get() < FirstLevelWithShutChestPopup) return SpawnNSuccessLogic();

    // The popup belongs to the frame, which outlives the level.
    const auto whileHere = [game = Ref<GameManager>(this)](void (GameManager::*step)()) {
        // Tested when the popup calls back, so a step does nothing once the game manager is gone.
        return [game, step] {
            if (game) (game.Get()->*step)();
        };
    };
    uiFrame->Open<UnlockChestPopup>({.chestState = remaining > 0 ? ChestState::UnlockChest : ChestState::ChestAnimation,
                                     .chestFinishesCb = whileHere(&GameManager::SpawnNSuccessLogic),
                                     .chestClaimedCb = whileHere(&GameManager::ChestClaimNSpawnNSuccessLogic),
                                     .chestPaidCb = whileHere(&GameManager::SaveChestWithLevelEnd),
                                     .remainingBalls = remaining});
}

void GameManager::SaveChestWithLevelEnd() {
    // Stands outside the guard in SaveLevelEnd, so the claim is written even when the level's end
    // has been saved already.
    if (RopeEndChest* chest = EndChest()) chest->SaveClaimed();
    SaveLevelEnd();
}

void GameManager::SaveLevelEnd() {
    // The flag is set before the saving starts, so a later call neither pays the stars nor records
    // the win a second time.
    if (std::exchange(levelEndSaved, true)) return;
    // Saved later, a kill in between would replay the level with the chest as it was before it.
    if (const RopeEndChest* chest = EndChest()) chest->SaveValue();
    // heldStars is what GiveObtainedCoinsInLevel shows later; if nothing was saved here it stays
    // empty and the wallet shows nothing.
    if (CurrencyManager* wallet = CurrencyManager::Instance(); wallet && nbStarsToSpawn > 0)
        heldStars = wallet->SaveCoins(nbStarsToSpawn);
    SaveWin();
}

void GameManager::ChestClaimNSpawnNSuccessLogic() {
    if (RopeEndChest* chest = EndChest()) {
        chest->ChestOpened();
        if (chest->chest2D) chest->chest2D->SetActive(false);
    }
    SpawnNSuccessLogic();
}

void GameManager::SpawnNSuccessLogic() {
    // Opened this early because ShowWinScreen fetches the leaderboard and uses it without a test.
    uiFrame->Open<FakeLeaderboard>();
    if (MainCameraParent* rig = MainCameraParent::Instance()) rig->ZoomOnWin();
    // Has to come before the coins are given, as this call may be the one that fills heldStars.
    SaveLevelEnd();
    GiveObtainedCoinsInLevel(nbStarsToSpawn, heldStars);
    const RewardManager* rewards = RewardManager::Instance();
    // With no coins to fly there is no callback to wait for, so the win screen opens directly;
    // otherwise SpawnUICoins is handed the same step.
    if (nbStarsToSpawn <= 0 || !rewards) return ShowWinScreen();

    RewardManager::SpawnUICoins(
        *CanvasMove::Instance()->MoveDestinationSagaMap, *rewards->coinDestination, *this, [this] { ShowWinScreen(); },
        true, false, nbStarsToSpawn, 1);
}

void GameManager::ShowWinScreen() {
    uiFrame->Open<LevelWinScreen>();
    // Subscribed for this one screen; OnLevelEndScreenClosed removes the subscription again.
    uiFrame->AddEventForScreen<LevelWinScreen>(Framework::OnScreenEvent::Closed, *this,
                                               [this] { OnLevelEndScreenClosed(); });
    IGameManager::OnSuccess();
    StartRoutine(PlayFXSuccess());
    // Stars and earned coins are passed as one sum, 7 and 40 as 47; the saturating sum stops at
    // the integer limit instead of overflowing.
    uiFrame->GetScreen<FakeLeaderboard>()->DOMoveStarsToLeaderboard(SaturatingAdd(nbStarsToSpawn, CoinsEarned()));
}

Routine GameManager::PlayFXSuccess() {
    PlayLater(*this, Between(0.15f, 0.35f), SoundFX::AUDIENCE_Clapping_Hall_01_Crop1_stereo);
    for (int launch = 0; launch < Fireworks; ++launch) {
        // Only the first wait is long. The five launches together take from 0.15 + 4 * 0.05 = 0.35
        // to 0.45 + 4 * 0.15 = 1.05 seconds of real time.
        co_await RealSeconds(launch == 0 ? Between(0.15f, 0.45f) : Between(0.05f, 0.15f));
        const Vec3 position{Between(-20, 20), 0, 0};
        SoundManager::PlayFX(SoundFX::SOUND_FIREWORK_LAUNCH, position, Between(0.15f, 0.45f));
    }
}

void GameManager::OnLevelEndScreenClosed() {
    uiFrame->Close<FakeLeaderboard>();
    uiFrame->RemoveEventForScreen<LevelWinScreen>(Framework::OnScreenEvent::Closed, *this);
    // An available bonus level takes the place of the reload.
    if (BonusLevelManager* bonus = BonusLevelManager::Instance(); bonus && bonus->Available())
        return bonus->LoadBonusLevel();
    ReloadLevel();
}

void GameManager::OnGameOver(const std::string& reason) {
    // A loss reported after the win, or while the continue popup is up, is dropped.
    if (isSuccess || showingPopupContinue) return;
    // A survival round opens its own menu instead, without reaching the loss count or the physics
    // stop in DOGameover.
    if (SurvivalModeManager::IsPlayingRound()) return SurvivalModeManager::Instance()->OpenSurvivalMenu(true);
    DOGameover(reason);
}

void GameManager::DOGameover(const std::string& reason) {
    ReportPortion(PortionStatus::Fail);
    Physics2D::SetStepping(false);
    // Counted before OfferWaysOn, which compares the count to decide on the skip button.
    ++GameOverCount();
    // Kept because a revive restarts the coin count: with 40 coins at the loss and 0 after the
    // restart, OnRevive gives back 40 - 0 = 40.
    coinsEarnedSAVE = CoinsEarned();
    if (UITutoContainer* hint = UITutoContainer::Instance()) hint->ForceHideTuto();
    if (MenuManager* menus = MenuManager::Instance()) menus->SaveLastScore(false);
    IGameManager::OnGameOver(reason);
    OfferWaysOn();
}

int GameManager::MovesOnRevive() {
    const MovesDifficultyTest& difficulty = ABTestHandlerSO::Instance().movesDifficulty;
    if (!difficulty.isEnabled) return WinMovesOnRevive;
    const bool isChokePoint = IsChokePoint();
    if (isChokePoint) Log::Error("choke point revive");
    // Revived without a move, the level could be neither played nor lost again.
    return std::max(isChokePoint ? difficulty.movesOnReviveChoke : difficulty.movesOnRevive, 1);
}

void GameManager::OnRevive(bool success) {
    // A failed revive, or one that arrives when the level is not lost, changes nothing, so moves
    // are granted once for a loss.
    if (!success || !isGameOver) return;
    ++reviveCount;
    GameStats::EgpUsed();
    Physics2D::SetStepping(true);
    showingPopupContinue = false;
    QZKelda::Instance()->canShowPopupContinue = false;
    HideGameOverPanel();

    GrantReviveMoves();
    // Only the room being played has its enemies restarted, and paused ones are passed over.
    ResetEnemy(*currentGameLevel);
    isGameOver = false;
    wasReviveUsed = true;
    SetGameHasStarted(true);
    // Only now, because the start of play counts the coins from zero.
    RewardManager::DoCollectCoins(coinsEarnedSAVE - CoinsEarned());
    if (BalloonManager* balloons = BalloonManager::Instance()) balloons->OnRevive();
}

// Reports the skip without setting isSuccess or resetting the loss count here.
void GameManager::OnLevelSkipped() {
    GameTracking::RoomFinished(GameStatus::skip, false);
    ReportPortion(PortionStatus::Skip);
}

}  // namespace Gonflo
