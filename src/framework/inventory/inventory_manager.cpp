/*
 * Keeps two sets of amounts: inventoryData, which is saved, and inventoryDataPushed, which Get
 * shows. Commit changes the first and records the change; Push applies that record to the second
 * and tells the listeners. Initialize makes the displayed copy, and a merge replaces it.
 */
#include "framework/inventory/inventory_manager.h"

#include "framework/injection/di_container.h"
#include "framework/signals/signal_hub.h"

namespace Talvik::InventoryFramework {

using namespace Engine;

namespace {

// Subtracts as double, because the gap between two ints can exceed an int: from -2000000000 to
// 2000000000 it is 4000000000.
int Difference(int from, int to) {
    return TruncateToInt(double(to) - from);
}

}  // namespace

void InventoryManager::Inject(Framework::Injector& in) {
    in(signalHub, handler, inventoryData);
}

void InventoryManager::Initialize() {
    inventoryDataPushed = inventoryData->Clone();
    inventoryData->onMergedCallback.Subscribe(*this, &InventoryManager::OnMerged);
}

void InventoryManager::Dispose() {
    if (inventoryData) inventoryData->onMergedCallback.Unsubscribe(*this);
}

int InventoryManager::Get(std::string_view type) {
    return Displayed(type);
}

void InventoryManager::SetAndSync(std::string_view type, int amountToSet) {
    AddAndSync(type, Difference(Get(type), amountToSet));
}

std::optional<InventoryCommit> InventoryManager::Commit(std::string_view type, int amountToAdd) {
    RequireInitialized();
    int& saved = inventoryData->GetTypeModel(type, handler->GetInitialAmount(type)).amount;
    const int amount = handler->Clamp(type, SaturatingAdd(saved, amountToAdd));
    if (amount == saved) return std::nullopt;

    // The commit carries the change really made, not the one asked for. With 95 saved, 10 to add
    // and a clamp at 100, it carries 5.
    const int change = Difference(std::exchange(saved, amount), amount);
    inventoryData->Save();
    return commits.emplace_back(std::string(type), change, ++commitCount);
}

void InventoryManager::Push(const std::optional<InventoryCommit>& commit) {
    // A commit already pushed, or dropped by a merge, is no longer in the list and has no effect.
    if (!commit || std::erase(commits, *commit) == 0) return;
    int& displayed = Displayed(commit->inventoryType);
    const InventoryChangeInfo change{commit->inventoryType, displayed, SaturatingAdd(displayed, commit->amountToAdd)};
    // Updated before the announcements, so that a listener calling Get sees the new amount. A
    // listener may also add a counter, so the reference is not used after this.
    displayed = change.currentAmount;
    signalHub->Get<InventoryChangedSignal>().Dispatch(change);
    onChangeEvent[change.type].Raise(change);
}

void InventoryManager::AddOnChangeListener(std::string_view type, const Tracked& owner,
                                           std::function<void(const InventoryChangeInfo&)> listener) {
    onChangeEvent[std::string(type)].Subscribe(owner, std::move(listener));
}

void InventoryManager::RemoveOnChangeListener(std::string_view type, const Tracked& owner) {
    onChangeEvent[std::string(type)].Unsubscribe(owner);
}

void InventoryManager::RequireInitialized() const {
    if (!IsInitialized()) throw std::logic_error("The inventory was used before it was initialised");
}

int& InventoryManager::Displayed(std::string_view type) {
    RequireInitialized();
    return inventoryDataPushed->GetTypeModel(type, handler->GetInitialAmount(type)).amount;
}

void InventoryManager::OnMerged() {
    // The merged amounts already include the waiting commits, so pushing them later would count
    // them twice.
    commits.clear();
    inventoryDataPushed = inventoryData->Clone();
}

}  // namespace Talvik::InventoryFramework
