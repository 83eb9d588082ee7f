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
    root.SetActive(BattlePassController::IsEnabled());
    return entry;
}

void BattlePassEntry::AddPage(HomeScreen& home) {
    if (BattlePassController::IsEnabled()) return;
    Object& page = home.AddPage({TabName, "Pass", Icon});
    const auto card = Kit::Popup(page, Translate("Pass"), {880, 780}, Tone::Grey).At(Anchor::Center, 0, -40);
    Object& stage = AddUi(card, "Stage", Place::Top(0, -330));
    Kit::Sunburst(stage, 520, Palette::Purple.WithAlpha(0.2f));
    Kit::Icon(stage, "Crown", Icon, 300);
    Kit::Body(card, "Pitch", Translate("Coming soon")).Size(760, 120).At(Anchor::Top, 0, -630);
}

void BattlePassEntry::AddTab(HomeScreen& home) {
    if (!BattlePassController::IsEnabled()) return;
    NavigationTab& tab = home.AddTabWithoutPage({TabName, "Pass", Icon});
    auto& entry = tab.object.Add<BattlePassEntry>();
    tab.button->clicked.Subscribe(entry, OpenBattlePass);
    entry.indicator = Kit::Badge(*tab.movingDock).Root();
    Kit::Tag(*tab.movingDock, "NewMode", Translate("NEW"), Palette::Pink).Size(120, 48).At(Anchor::Bottom, 0, -4);
}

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
