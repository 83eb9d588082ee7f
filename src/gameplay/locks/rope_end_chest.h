#pragma once

#include "gameplay/locks/rope_base.h"

namespace Gonflo {

class Box;
class CollectibleStar;

/// The chest of the end room, which balloons fill from level to level.
class RopeEndChest : public RopeBase {
public:
    /// What is left to pay; 0 or absent for a fresh chest.
    static constexpr const char* RemainderKey = "ZOOM_CHEST_VALUE";
    static constexpr const char* OpenedCountKey = "OPENED_CHESTS_COUNT";

    Engine::Ref<CollectibleStar> collectibleStar;
    /// The shelf that stops the balloons.
    Engine::Ref<Engine::Object> wall;
    /// Its y scale is the share that is paid.
    Engine::Ref<Engine::Object> gaugeParent;
    /// The shelf's rubble.
    std::vector<Engine::Ref<Box>> boxes;
    /// The lid.
    Engine::Ref<Engine::Object> topChest3D;
    /// The whole picture of the chest, which the chest popup hides.
    Engine::Ref<Engine::Object> chest2D;
    float boxTweenDuration = 0.5f;
    float boxDelay = 0.5f;

    /// A shelf `width` wide, centred on `root`, with the chest on top. It costs eight times `value` and holds `coins`.
    static RopeEndChest& Build(Engine::Object& root, int value = 250, int coins = 50, float width = 9);

    /// Call it before the start step.
    void SetForcedValueAndSpeed(int forcedValue, int speed);
    /// The reward was claimed, so the next level has a fresh chest.
    void ChestOpened();
    /// Saves the chest as claimed while it still shows what it held, for the claim's payment to be saved with it.
    void SaveClaimed();
    /// Stores what is left to pay: 0 once opened or claimed.
    void SaveValue() const;
    void OnLevelCompleted(int level, bool win, int score);
    void BreakRope() override;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    int GetSavedValue() const;
    void UpdateGauge();
    Engine::Routine SucceedShortly();

    /// The full price.
    int savedValue = 0;
    bool isValueForced = false;
    bool claimed = false;
};

}  // namespace Gonflo
