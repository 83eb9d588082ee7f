/*
 * Runs the bonus offer from the won level to the way back. The start of a level records its number
 * and mode, `Available` judges by them, and `LoadBonusLevel` raises `inBonusLevel`, picks a game
 * and opens the panel. From there the player either plays, which loads the mini-game, or declines,
 * which reloads the level. `ResetBonusLevel` ends both paths by lowering the flag.
 */
#include "minigames/bonus/bonus_level_manager.h"

#include <algorithm>

#include "engine/platform/clock.h"
#include "framework/events/game_events.h"
#include "framework/localization/qz_localization_manager.h"
#include "frontend/canvas_order.h"
#include "frontend/sagamap/saga_map_manager.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/score/forced_level.h"
#include "minigames/base/mini_game_info.h"
#include "minigames/base/mini_game_progress.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"
#include "theme/kit.h"
#include "theme/kit/pop_in.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {

BonusLevelManager& BonusLevelManager::Build(Object& root) {
    auto& bonus = root.Add<BonusLevelManager>();
    Kit::Canvas(root, CanvasOrder::LevelEnd);
    Object& panel = Kit::Group(root, "Offer").Hidden();
    bonus.panel = panel;
    Kit::Dim(panel);
    Kit::Sunburst(panel, 2000).At(Anchor::Center, 0, 100);

    const auto popup = Kit::Popup(panel, Translate("Bonus level!"), {820, 1180}).At(Anchor::Center, 0, 80);
    bonus.card = popup.Root();
    bonus.preview = Kit::Add<Image>(popup, "Preview", {480, 640}).At(Anchor::Top, 0, -450);
    bonus.infoTxt = Kit::Text(popup, "Name", "", Type::Plain(TypeSize::Heading)).Width(720).At(Anchor::Top, 0, -845);
    Kit::Button(popup, "Play", Translate("PLAY"))
        .At(Anchor::Bottom, 0, 160)
        .OnClick(bonus, &BonusLevelManager::PlayFunc);
    Kit::TextButton(panel, "Decline", Translate("No thanks"))
        .At(Anchor::Center, 0, -610)
        .OnClick(bonus, &BonusLevelManager::ExitBonusLevel);

    Framework::Events().onGameManagerStarted.Listen(bonus, &BonusLevelManager::UpdateCurrentLevel);
    // A retry does not raise it.
    Framework::Events().onMainSceneWillBeReload.Listen(bonus, &BonusLevelManager::ResetBonusLevel);
    return bonus;
}

void BonusLevelManager::UpdateCurrentLevel() {
    playedLevel = GameManager::GetLoadedLevel();
    playedNormalMode = GlobalVariables::Instance().IsNormalMode();
}

bool BonusLevelManager::Available() const {
    const ABTestHandlerSO& hub = ABTestHandlerSO::Instance();
    const GlobalVariables& globals = GlobalVariables::Instance();
    const QW_BonusLevel& config = hub.bonusLevel;
    // Without the mini-games, or with no game to offer, the level scene has no bonus game to build.
    if (!config.Active || !hub.MINIGAMES || globals.bonusMiniGames.empty()) return false;
    // A remote frequency of 0 or less would divide by nothing: it offers after every level instead.
    const int frequency = std::max(config.FreqLvl, 1);
    // With a start of 5 and a frequency of 3, levels 5, 8 and 11 earn an offer. The subtraction is
    // done in 64 bits because a very low configured start could overflow an int.
    return playedNormalMode && !globals.inBonusLevel && playedLevel >= config.StartLvl &&
           (std::int64_t(playedLevel) - config.StartLvl) % frequency == 0;
}

// Needs a list that isn't empty, which `Available` checks. It reseeds the shared generator, so
// later draws from it, such as the one for the numbered level, follow from this seed too.
int BonusLevelManager::GetRandomLevel() {
    Random::Shared().Seed(std::uint32_t(Clock::Now().Ticks()));
    return Random::Shared().Range(0, int(GlobalVariables::Instance().bonusMiniGames.size()));
}

void BonusLevelManager::LoadBonusLevel() {
    GlobalVariables::Instance().inBonusLevel = true;
    levelLoaded = GetRandomLevel();
    const MiniGameInfo* game = MiniGameInfo::At(levelLoaded);
    if (!game) return ExitBonusLevel();

    // The count of levels won doubles as the index of the next one: after 4 wins it is index 4,
    // the fifth level. With all 10 of 10 won, 10 is past the end, so a random level is taken
    // instead.
    subLevelLoaded = MiniGameProgress::Reached(*game);
    if (subLevelLoaded >= game->GetLevelCount()) subLevelLoaded = Random::Shared().Range(0, game->GetLevelCount());
    infoTxt->SetText(Translate(game->miniGameTitle));
    preview->SetArt(game->previewImage);
    panel->SetActive(true);
    Kit::PopIn(*card);
}

void BonusLevelManager::PlayFunc() {
    panel->SetActive(false);
    GlobalVariables::Instance().miniGameLevelIndex = subLevelLoaded;
    SagaMapManager::LoadMiniGame(levelLoaded);
}

// Resets first, so the flag is already down when the level reloads.
void BonusLevelManager::ExitBonusLevel() {
    ResetBonusLevel();
    GameManager::Instance()->ReloadLevel();
}

void BonusLevelManager::ResetBonusLevel() {
    panel->SetActive(false);
    GlobalVariables& globals = GlobalVariables::Instance();
    // The exchange lowers the flag and tells whether it was up, so a repeated call only hides the
    // panel. When the last level started was in normal mode, there is no mode to put back.
    if (!std::exchange(globals.inBonusLevel, false) || playedNormalMode) return;
    // The forced level is an index of the bonus list, which must not be taken for a level to replay.
    ForcedLevel::Set(ForcedLevel::None);
    globals.gameMode = EGameMode::NORMAL_MODE;
}

}  // namespace Gonflo
