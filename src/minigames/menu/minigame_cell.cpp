/*
 * Draws one level button and starts its level when tapped. Build fixes the look and the lock from
 * the progress at that moment, so new progress needs new cells. A tap on an open cell records the
 * start, goes through an interstitial if one is shown, and ends in StartMiniGame, which leaves the
 * level and the way back in the globals before it loads the slot.
 */
#include "minigames/menu/minigame_cell.h"

#include "framework/localization/qz_localization_manager.h"
#include "frontend/screens/hud/ui_button_start.h"
#include "publisher/publisher.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"
#include "startup/telemetry/qz_analytics.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {

MinigameCell& MinigameCell::Build(Object& root, const MiniGameSlot& slot, int index, int reached) {
    auto& cell = root.Add<MinigameCell>();
    cell.slot = slot;
    cell.index = index;
    // With 3 reached, indices 0 to 2 are open with a star, 3 is open without one, and 4 onwards
    // are grey with a padlock.
    cell.isUnlocked = index <= reached;

    const auto button =
        Kit::BareButton(root, fmt::format("Board {}", index + 1), Size).OnClick(cell, &MinigameCell::OnMiniGameClicked);
    Object& face = *button->body;
    const Tone tone = cell.isUnlocked ? slot.Tone() : Tone::Grey;
    Kit::Plate(face, "Face", Size, tone);
    if (cell.isUnlocked)
        Kit::Text(face, "Number", std::to_string(index + 1), Type::Outlined(84, Color::White, tone.lip))
            .Width(Size.x)
            .At(Anchor::Center, 0, 10);
    else
        Kit::Icon(face, "Padlock", "glyphs/lock", 84, tone.lip).At(Anchor::Center, 0, 8);
    if (index < reached) Kit::Icon(face, "Star", "icons/star", 76).At(Anchor::BottomRight, -20, 26);
    return cell;
}

void MinigameCell::OnMiniGameClicked() {
    // The flag is never cleared, so a second tap during an interstitial can't start the level
    // twice. A locked cell returns before setting it and can show its message again.
    if (isClicked) return;
    if (!isUnlocked) return Publisher::Instance().ShowToast(Translate("Level is locked!"));

    isClicked = true;
    const std::string name = slot.game->TemplateName();
    // Names count from 0, unlike the button: the cell labelled 1 is recorded as 000.
    MiniGameSlot::LoadedMiniGameName() = fmt::format("{} {:03}", name, index);
    QZAnalytics::TrackCustomEvent(fmt::format("MiniGames_Started:{}:{:03}", name, index), {}, "custom");
    QZAnalytics::TrackCustomEvent(MiniGameSlot::LoadedMiniGameName(), {}, "custom");
    // On false the level starts here; otherwise the start is left to the callback.
    if (!MiniGameSlot::ShowInterstitial(*this, [this] { StartMiniGame(); })) StartMiniGame();
}

void MinigameCell::StartMiniGame() const {
    GlobalVariables& globals = GlobalVariables::Instance();
    globals.miniGameLevelIndex = index;
    // MiniGamesManager::ReturnToGrid matches this against its slots to reopen the same grid.
    globals.returnToMiniGameMenu = slot.level;
    slot.Load();

    const ABTestHandlerSO& hub = ABTestHandlerSO::Instance();
    if (hub.MINIGAMES_BUTTON_INGAME || hub.miniGamesBadgeInGame.ACTIVATED())
        UIButtonStart::Instance()->OnMiniGameStarted();
}

}  // namespace Gonflo
