#pragma once

#include "economy/currency/inventory_types.h"
#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "framework/injection/injectable.h"

namespace Theme {
class Counter;
}

namespace Gonflo {

/// A pill that shows one inventory counter, and counts its way to each new amount.
class InventoryPanel : public Engine::Component, public Framework::Injectable {
public:
    /// Fills `root`, which should be about 280 by 88.
    static InventoryPanel& Build(Engine::Object& root, InventoryTypes::EInventoryType rewardType);

    void Inject(Framework::Injector& in) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnInventoryChanged(const Framework::InventoryChangeInfo& change);

    Framework::SignalHub* signalHub = nullptr;
    Framework::InventoryManager* inventoryManager = nullptr;
    Engine::Ref<Theme::Counter> pill;
    std::string_view inventoryType;
    Engine::Tween coinLabelTweener;
};

}  // namespace Gonflo
