#include "progression/lives/life_energy_quit_pop_up.h"

#include "economy/rewards/daily/reward_dressing.h"
#include "engine/ui/ui.h"
#include "framework/localization/qz_localization_manager.h"
#include "frontend/screens/top_bar/top_border_handler.h"
#include "progression/lives/life_energy_controller.h"
#include "progression/popup_order.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {

LifeEnergyQuitPopUp& LifeEnergyQuitPopUp::Build(Object& root) {
    const auto translate = QZLocalizationManager::Translate;
    auto& popup = root.Add<LifeEnergyQuitPopUp>();
    Kit::Canvas(root, PopupOrder::Lives);
    popup.panel = Kit::Dim(root).Hidden().Root();
    const auto card = Kit::Popup(*popup.panel, translate("Leave level?"), {880, 1000});
    popup.card = card.Root();

    Kit::Icon(card, "InfiniteHeart", "icons/heart_infinite", 320).At(Anchor::Top, 0, -290);
    popup.cost = Kit::Group(card, "Cost").Root();
    const auto heart = Kit::Icon(*popup.cost, "Heart", "icons/heart", 320).At(Anchor::Top, 0, -290);
    Kit::Text(heart, "Count", "-1", Type::Display).Fill({40, 40, 40, 60});
    Kit::Body(*popup.cost, "Warning", translate("You will lose a life.")).Height(70).At(Anchor::Top, 0, -510);

    Kit::Button(card, "Continue", translate("Keep playing"))
        .Size(700, 160)
        .At(Anchor::Bottom, 0, 320)
        .OnClick(popup, &LifeEnergyQuitPopUp::Continue);
    Kit::Button(card, "Quit", translate("Leave"), Tone::Pink, "glyphs/home")
        .Size(520, 140)
        .At(Anchor::Bottom, 0, 140)
        .OnClick(popup, &LifeEnergyQuitPopUp::Quit);
    return popup;
}

void LifeEnergyQuitPopUp::Start() {
    TopBorderHandler::Instance()->onPauseGame.Subscribe(*this, &LifeEnergyQuitPopUp::Show);
}

void LifeEnergyQuitPopUp::Show() {
    cost->SetActive(!LifeEnergyController::Instance()->godModeModule.IsGodModeActive());
    panel->SetActive(true);
    RewardDressing::PopIn(*card);
    Time::SetScale(0);
}

void LifeEnergyQuitPopUp::Continue() {
    Time::SetScale(1);
    panel->SetActive(false);
}

void LifeEnergyQuitPopUp::Quit() {
    Continue();
    TopBorderHandler::Instance()->HomeClicked();
}

}  // namespace Gonflo
