/*
 * Asks before a level is left, and holds the time scale at 0 while the question is open. The top
 * bar's pause event leads to `Show`, and both answers pass through `Continue`, which sets the
 * scale back to 1. Whether leaving costs a life is read anew in each frame, not just on opening.
 */
#include "progression/lives/life_energy_quit_pop_up.h"

#include "engine/ui/ui.h"
#include "framework/localization/qz_localization_manager.h"
#include "frontend/screens/top_bar/top_border_handler.h"
#include "progression/lives/life_energy_controller.h"
#include "progression/popup_order.h"
#include "theme/kit.h"
#include "theme/kit/pop_in.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {

LifeEnergyQuitPopUp& LifeEnergyQuitPopUp::Build(Object& root) {
    auto& popup = root.Add<LifeEnergyQuitPopUp>();
    Kit::Canvas(root, PopupOrder::Lives);
    popup.panel = Kit::Dim(root).Hidden().Root();
    const auto card = Kit::Popup(*popup.panel, Translate("Leave level?"), {880, 1000});
    popup.card = card.Root();

    Kit::Icon(card, "InfiniteHeart", "icons/heart_infinite", 320).At(Anchor::Top, 0, -290);
    // Groups the heart and the warning so that one switch hides both. The infinite heart above is
    // never switched; the group's heart has the same size and offset.
    popup.cost = Kit::Group(card, "Cost").Root();
    const auto heart = Kit::Icon(*popup.cost, "Heart", "icons/heart", 320).At(Anchor::Top, 0, -290);
    Kit::Text(heart, "Count", "-1", Type::Display).Fill({40, 40, 40, 60});
    Kit::Body(*popup.cost, "Warning", Translate("You will lose a life.")).Height(70).At(Anchor::Top, 0, -510);
    popup.free = Kit::Body(card, "Free", Translate("Unlimited lives: leaving is free."))
                     .Height(70)
                     .At(Anchor::Top, 0, -510)
                     .Root();

    Kit::Button(card, "Continue", Translate("Keep playing"))
        .Size(700, 160)
        .At(Anchor::Bottom, 0, 320)
        .OnClick(popup, &LifeEnergyQuitPopUp::Continue);
    Kit::Button(card, "Quit", Translate("Leave"), Tone::Pink, "glyphs/home")
        .Size(520, 140)
        .At(Anchor::Bottom, 0, 140)
        .OnClick(popup, &LifeEnergyQuitPopUp::Quit);
    return popup;
}

void LifeEnergyQuitPopUp::Start() {
    TopBorderHandler::Instance()->onPauseGame.Subscribe(*this, &LifeEnergyQuitPopUp::Show);
}

void LifeEnergyQuitPopUp::Show() {
    panel->SetActive(true);
    // Picks the right message before the card pops in; the panel has to be active by then, or
    // `Update` would return early.
    Update();
    Kit::PopIn(*card);
    Time::SetScale(0);
}

void LifeEnergyQuitPopUp::Update() {
    if (!panel->ActiveSelf()) return;
    const bool isInfinite = LifeEnergyController::Instance()->godModeModule.IsGodModeActive();
    cost->SetActive(!isInfinite);
    free->SetActive(isInfinite);
}

void LifeEnergyQuitPopUp::Continue() {
    // Sets a fixed 1, not the scale from before the popup.
    Time::SetScale(1);
    panel->SetActive(false);
}

void LifeEnergyQuitPopUp::Quit() {
    // The scale is global, so it is restored before the home click is passed on; otherwise that
    // would be handled with time still stopped.
    Continue();
    TopBorderHandler::Instance()->HomeClicked();
}

}  // namespace Gonflo
