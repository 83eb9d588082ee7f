/*
 * Keeps the key count and the level of the last key in the prefs, and spends the whole count to
 * open the chest room.
 */
#include "economy/rewards/chest_room/chest_room_keys_manager.h"

#include "economy/rewards/chest_room/chest_room_adapter.h"
#include "engine/storage/prefs.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr int FirstLevelWithKey = 3;

}  // namespace

void ChestRoomKeysManager::Awake() {
    if (Instance() != this) return object.Destroy();
    // Made persistent because the room is created once and used again for later visits.
    if (!ChestRoomAdapter::Instance())
        Instantiate("ChestRoom", nullptr, ChestRoomAdapter::Build).object.MakePersistent();
}

int ChestRoomKeysManager::KeysCount() {
    return Prefs::GetInt(TotalCollectedKey);
}

bool ChestRoomKeysManager::ShouldSpawnKey(int currentLevel) {
    // The second key comes sooner than the others: after a first key at level 5 the next can
    // appear at level 6, and after a second at level 6 the third waits until level 8.
    const int levelsToWait = KeysCount() == 1 ? 1 : 2;
    return currentLevel >= FirstLevelWithKey && currentLevel - levelsToWait >= Prefs::GetInt(LastCollectedKeyLevel);
}

void ChestRoomKeysManager::ComputeKeyCollected(int currentLevel) {
    Prefs::SetInt(LastCollectedKeyLevel, currentLevel);
    Prefs::SetInt(TotalCollectedKey, SaturatingAdd(KeysCount(), 1));
    // Raised after both values are stored, as the key counter reads the count in its handler.
    onKeyCollected.Raise();
}

void ChestRoomKeysManager::TryOpenChestRoom(const Tracked& owner, std::function<void()> onClose) {
    if (!HasEnoughKey()) return onClose();
    // Keys beyond the three needed are not carried over.
    Prefs::SetInt(TotalCollectedKey, 0);
    ChestRoomAdapter::Instance()->Show(owner, std::move(onClose));
}

}  // namespace Gonflo
