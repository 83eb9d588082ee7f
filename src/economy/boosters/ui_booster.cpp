/*
 * Builds a row of stock counters for the boosters in Boosters::All, which leaves out the survival
 * ticket. Each counter remembers the count it last drew, so that Refresh can tell a gain from a
 * spend.
 */
#include "economy/boosters/ui_booster.h"

#include "economy/boosters/boosters.h"
#include "engine/tween/tweens.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {

void UIBooster::AddAll(Object& row) {
    for (GenericBoosterConfig* booster : Boosters::Instance().All()) {
        Object& slot = AddUi(row, booster->id, Place::Center().Size(168, 68));
        auto& counter = slot.Add<UIBooster>();
        counter.config = booster;
        counter.current = booster->Count();
        counter.pill = Kit::Pill(slot, "Count", booster->icon.Name()).Fill({10, 0, 0, 0});
        booster->onCountChanged.Subscribe(counter, &UIBooster::Refresh);
    }
}

const GenericBoosterConfig* UIBooster::Config() const {
    return config.Get();
}

void UIBooster::OnEnable() {
    pill->object.SetActive(config->HasShownTuto());
    Refresh();
}

void UIBooster::Refresh() {
    // Going from 3 to 4 punches the slot's scale; going from 3 to 2 only changes the number.
    if (config->Count() > current) Tweens::PunchScale(transform, Vec3(0.3f), 0.5f);
    current = config->Count();
    pill->SetValue(current);
}

}  // namespace Gonflo
