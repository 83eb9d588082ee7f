#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/image/sprite.h"

namespace Engine {
class Json;
}

namespace Gonflo {

/// A permanent upgrade. Its level lives in the saved preferences, so all upgrades of one id agree on it.
class IncrementalConfig : public Engine::Tracked {
public:
    std::string id;
    /// Two wordings of its name; see `GetName`.
    std::string text;
    std::string textV1;
    /// Its effect, with "{0}" for the value.
    std::string desc;
    Engine::Sprite icon;
    std::string sound;
    /// Entry n is the cost of going from level n to the next.
    std::vector<int> prices;
    float costMultiplier = 1;
    float minValue = 0;
    float percentPerLevel = 0;
    /// The player's level at which it is pointed out.
    int levelIndexRequiredToDisplay = 0;

    Engine::Event<> onValueChanged;
    Engine::Event<> onLevelUp;

    static IncrementalConfig FromJson(const Engine::Json& entry);

    /// From 0.
    int CurrentLevel() const;
    /// One more than the last level.
    int MaxLevel() const;
    int RoomLockedLevel() const { return MaxLevel() - 1; }
    bool IsAtLastLevel() const { return CurrentLevel() >= RoomLockedLevel(); }
    /// 0 at the last level.
    int UpgradeCost() const;
    bool HasEnoughCoinsForUpgrade() const;
    bool CanUpgrade() const { return HasEnoughCoinsForUpgrade() && !IsAtLastLevel(); }
    /// Its value, that many levels from now.
    float Evaluate(int levelOffset) const;
    const std::string& GetName() const;

    /// Announces the saved level.
    void Init() { onValueChanged.Raise(); }
    /// Takes no coins. Does nothing at the last level.
    void Upgrade();
    /// Raises nothing.
    void ClearSave();

private:
    std::string LevelKey() const { return "ZendralIncrementalLevel" + id; }
};

}  // namespace Gonflo
