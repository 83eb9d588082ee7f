/*
 * Shows one inventory counter and animates it from the old amount to the new one. While enabled,
 * the panel listens to the change signal for all counters and picks out its own by id. Injection
 * has to come before OnEnable, which uses both injected services.
 */
#include "economy/currency/inventory_panel.h"

#include "economy/currency/icon_rewards_data.h"
#include "engine/tween/tweens.h"
#include "framework/injection/di_container.h"
#include "framework/inventory/inventory_manager.h"
#include "framework/signals/signal_hub.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float CountSeconds = 0.5f;

}  // namespace

InventoryPanel& InventoryPanel::Build(Object& root, InventoryTypes::EInventoryType rewardType) {
    auto& panel = root.Add<InventoryPanel>();
    panel.inventoryType = InventoryTypes::GetInventoryId(rewardType);
    panel.pill = Kit::Pill(root, "Pill", IconRewardsData::GetIconByType(rewardType).Name()).Fill();
    return panel;
}

void InventoryPanel::Inject(Framework::Injector& in) {
    in(signalHub, inventoryManager);
}

void InventoryPanel::OnEnable() {
    signalHub->Get<Framework::InventoryChangedSignal>().AddListener(*this, &InventoryPanel::OnInventoryChanged);
    // Set at once without counting, which also catches up on changes made while the panel was
    // disabled.
    pill->SetValue(inventoryManager->Get(inventoryType));
}

void InventoryPanel::OnDisable() {
    // A count cut short here leaves a number partway, which OnEnable replaces.
    coinLabelTweener.Kill();
    signalHub->RemoveAllListeners(this);
}

void InventoryPanel::OnInventoryChanged(const Framework::InventoryChangeInfo& change) {
    if (change.type != inventoryType) return;
    // Two counts at once would both write to the pill. The new one starts from its own previous
    // amount: if 100 to 150 is interrupted by 150 to 170, the pill jumps to 150 and goes on.
    coinLabelTweener.Kill();
    coinLabelTweener = Tweens::Value(*this, float(change.previousAmount), float(change.currentAmount), CountSeconds,
                                     [this](float amount) { pill->SetValue(TruncateToInt(amount)); })
                           .SurviveKillAll();
}

}  // namespace Gonflo
