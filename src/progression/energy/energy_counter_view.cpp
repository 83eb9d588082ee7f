/*
 * Shows the energy as an amount over the maximum, with a countdown under it while there is room
 * for more. A scene load decides whether the slot is on, from the energy rules and the kind of
 * place the view was built for. While it is on, the view polls the counter every frame and listens
 * to none of its events.
 */
#include "progression/energy/energy_counter_view.h"

#include "engine/core/scenes.h"
#include "engine/ui/layout_check.h"
#include "engine/ui/ui.h"
#include "progression/energy/energy_counter.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/constants.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

// For full energy, when the timer is hidden and the amount has the pill's height to itself.
constexpr Insets Alone{84, 8, 20, 8};
/// A little smaller, and as high as the pill lets it, so that its stroke keeps clear of the timer's digits at any size.
constexpr Insets OverTimer{84, -3, 20, 35};
constexpr Insets UnderAmount{84, 42, 20, 0};

bool Belongs(EnergyCounterView::Where where, int scene) {
    using enum EnergyCounterView::Where;
    return where == Anywhere || (where == Home ? scene >= SceneIndex::SagaMap : scene == SceneIndex::Level);
}

}  // namespace

EnergyCounterView& EnergyCounterView::Build(Object& slot, Where where) {
    auto& view = slot.Add<EnergyCounterView>();
    const auto pill = Kit::Pill(slot, "Pill", "icons/bolt", "").Fill();
    // What the game shows under the top bar keeps clear of it.
    pill->object.Add<LaidOutFace>().what = "the energy";
    pill->label->object.SetActive(false);
    view.currentEnergyCounter = Kit::Text(pill, "Amount", "", Type::Plain(48, Color::White));
    view.nextEnergyTimer = Kit::Text(pill, "Timer", "", Type::Plain(30, Palette::Yellow)).Fill(UnderAmount);

    slot.SetActive(false);
    // The slot is judged at scene loads alone, so reaching the level that turns energy on shows
    // here from the next load.
    Use<Scenes>().loaded.Subscribe(
        slot, [&slot, where](int scene) { slot.SetActive(EnergyCounter::IsActive() && Belongs(where, scene)); });
    return view;
}

void EnergyCounterView::Update() {
    const EnergyCounter& energy = *EnergyCounter::Instance();
    const std::string amount =
        fmt::format("{}/{}", energy.CurrentEnergy(), ABTestHandlerSO::Instance().energy.maxEnergy);
    // Fullness can change only when one of these two numbers does, so the text also tells when to
    // lay out again.
    if (amount != currentEnergyCounter->Text()) {
        currentEnergyCounter->SetText(amount);
        currentEnergyCounter->rect.SetPlace(Place::Fill(energy.IsFull() ? Alone : OverTimer));
        nextEnergyTimer->object.SetActive(!energy.IsFull());
    }
    // The countdown can dip below zero until the counter's next tick. Hours are not split off:
    // 3700.5 seconds read 61:40.
    const int seconds = std::max(FloorToInt(energy.NextEnergy()), 0);
    nextEnergyTimer->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

}  // namespace Gonflo
