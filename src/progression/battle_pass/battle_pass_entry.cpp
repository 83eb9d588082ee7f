/*
 * Puts the battle pass on the home screen, as a side widget and as a tab. Both carry a
 * `BattlePassEntry`, whose indicator follows the controller's events, and both open the pass
 * through its `Show`.
 */
#include "progression/battle_pass/battle_pass_entry.h"

#include "engine/ui/ui.h"
#include "framework/localization/qz_localization_manager.h"
#include "frontend/sagamap/home_screen.h"
#include "progression/battle_pass/battle_pass_controller.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr const char* Icon = "icons/crown";
constexpr const char* TabName = "Pass";

void OpenBattlePass() {
    BattlePassController::Instance()->Show();
}

}  // namespace

BattlePassEntry& BattlePassEntry::BuildWidget(Object& root) {
    auto& entry = root.Add<BattlePassEntry>();
    entry.indicator = Kit::SideWidget(root, "BattlePass", Icon, Tone::Purple, Translate("Pass"))
                          .OnClick(entry, OpenBattlePass)
                          ->badge->object;
    // The widget is built either way, and its whole slot is hidden while the pass is off.
    root.SetActive(BattlePassController::IsEnabled());
    return entry;
}

void BattlePassEntry::AddPage(HomeScreen& home) {
    // The opposite test to the one in `AddTab`, so the home screen gets either the plain page or
    // the tab that opens the pass, never both.
    if (!BattlePassController::IsEnabled()) home.AddPage({TabName, "Pass", Icon});
}

void BattlePassEntry::AddTab(HomeScreen& home) {
    if (!BattlePassController::IsEnabled()) return;
    NavigationTab& tab = home.AddTabWithoutPage({TabName, "Pass", Icon});
    auto& entry = tab.object.Add<BattlePassEntry>();
    tab.button->clicked.Subscribe(entry, OpenBattlePass);
    entry.indicator = Kit::Badge(*tab.movingDock).Root();
    Kit::Tag(*tab.movingDock, "NewMode", Translate("NEW"), Palette::Pink).Size(120, 48).At(Anchor::Bottom, 0, -4);
}

// Events raised before this point went unheard, so the indicator is also set once here. The
// builders must have assigned `indicator` by then.
void BattlePassEntry::Start() {
    BattlePassController& pass = *BattlePassController::Instance();
    pass.onChangeData.Subscribe(*this, [this](int, int) { RefreshIndicator(); });
    pass.onClaimReward.Subscribe(*this, &BattlePassEntry::RefreshIndicator);
    RefreshIndicator();
}

void BattlePassEntry::RefreshIndicator() {
    indicator->SetActive(BattlePassController::Instance()->HasAnyRewardToClaim());
}

}  // namespace Gonflo
