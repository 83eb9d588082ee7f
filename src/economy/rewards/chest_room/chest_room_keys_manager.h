#pragma once

#include <functional>

#include "engine/core/event.h"
#include "framework/utility/singleton_mb.h"

namespace Gonflo {

/// Counts the keys picked up in levels, and trades a full set for a visit to the chest room, which it creates.
class ChestRoomKeysManager : public Framework::SingletonMB<ChestRoomKeysManager> {
public:
    static constexpr const char* TotalCollectedKey = "Zendral_Total_Collected_Key";
    static constexpr const char* LastCollectedKeyLevel = "Zendral_Last_Collected_Key_Level";
    static constexpr int KeysNeededToOpen = 3;

    Engine::Event<> onKeyCollected;

    static int KeysCount();
    static bool HasEnoughKey() { return KeysCount() >= KeysNeededToOpen; }
    static bool ShouldSpawnKey(int currentLevel);
    void ComputeKeyCollected(int currentLevel);
    /// `onClose` runs as the room closes, unless `owner` is gone, or at once without enough keys.
    static void TryOpenChestRoom(const Engine::Tracked& owner, std::function<void()> onClose);

private:
    void Awake() override;
};

}  // namespace Gonflo
