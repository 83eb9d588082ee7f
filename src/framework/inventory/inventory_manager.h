#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/inventory/inventory_data.h"
#include "framework/signals/signal.h"

namespace Talvik::InventoryFramework {

/// A change of the displayed amount.
struct InventoryChangeInfo {
    std::string type;
    int previousAmount = 0;
    int currentAmount = 0;

    bool operator==(const InventoryChangeInfo&) const = default;
};

struct InventoryChangedSignal : Framework::ASignal<const InventoryChangeInfo&> {};

/// The game's rules for its counters.
class IInventoryHandler {
public:
    virtual ~IInventoryHandler() = default;

    virtual int GetInitialAmount(std::string_view type) const = 0;
    /// What the counter may hold when `amount` is asked for.
    virtual int Clamp(std::string_view type, int amount) const = 0;
};

/// A change that is saved but not yet displayed.
struct InventoryCommit {
    std::string inventoryType;
    int amountToAdd = 0;
    /// Tells two equal changes apart.
    std::uint64_t serial = 0;

    bool operator==(const InventoryCommit&) const = default;
};

/// Integer counters by id. A change is saved at once; the displayed amount follows when the change is pushed.
/// Before `Initialize`, reading or changing a counter throws, so that nothing overwrites a save that has not loaded.
class InventoryManager : public Engine::Tracked, public Framework::Injectable, public Framework::IDisposable {
public:
    void Inject(Framework::Injector& in) override;
    /// Call it once the saved data has loaded.
    void Initialize();
    bool IsInitialized() const { return inventoryDataPushed.has_value(); }
    void Dispose() override;

    /// The displayed amount.
    int Get(std::string_view type);
    void AddAndSync(std::string_view type, int amountToAdd) { Push(Commit(type, amountToAdd)); }
    void SetAndSync(std::string_view type, int amountToSet);

    /// Empty when the handler's clamp leaves nothing to change.
    std::optional<InventoryCommit> Commit(std::string_view type, int amountToAdd);
    /// Displays and announces a commit, once.
    void Push(const std::optional<InventoryCommit>& commit);

    /// For one counter, after the listeners of `InventoryChangedSignal`.
    void AddOnChangeListener(std::string_view type, const Engine::Tracked& owner,
                             std::function<void(const InventoryChangeInfo&)> listener);
    void RemoveOnChangeListener(std::string_view type, const Engine::Tracked& owner);

private:
    void RequireInitialized() const;
    int& Displayed(std::string_view type);
    void OnMerged();

    Framework::SignalHub* signalHub = nullptr;
    IInventoryHandler* handler = nullptr;
    InventoryData* inventoryData = nullptr;
    std::optional<InventoryData> inventoryDataPushed;
    std::vector<InventoryCommit> commits;
    std::uint64_t commitCount = 0;
    std::map<std::string, Engine::Event<const InventoryChangeInfo&>> onChangeEvent;
};

}  // namespace Talvik::InventoryFramework
