#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/image/sprite.h"

namespace Engine {
class Json;
class Material;
class Mesh;
}  // namespace Engine

namespace Gonflo {

struct ItemConfig {
    std::string name;
    /// Unique in the whole shop, and part of the saved format.
    int id = 0;
    Engine::Sprite icon;
    /// The amount that a new player has, and the amount at which it is unlocked.
    double baseValue = 0;
    double maxValue = 1;
    /// Off, the shop drops it.
    bool enable = true;
    /// Never given away as a prize.
    bool isVIP = false;

    virtual ~ItemConfig() = default;
};

/// A colour skin: each balloon takes one of its materials.
struct ItemConfigCustom : ItemConfig {
    std::vector<std::shared_ptr<Engine::Material>> materials;
};

/// A shape skin, about one unit across.
struct ItemConfigCustomMesh : ItemConfig {
    std::shared_ptr<Engine::Mesh> mesh;
};

/// What is saved of an item.
struct ItemProgress {
    int configId = 0;
    double currentValue = 0;
    bool isUsed = false;

    Engine::Json ToJson() const;
    static ItemProgress FromJson(const Engine::Json& record);
};

/// A thing in the shop. Change it only through `Shop`.
struct Item {
    std::shared_ptr<const ItemConfig> config;
    ItemProgress progress;

    int Id() const { return config->id; }
    const std::string& Name() const { return config->name; }
    const Engine::Sprite& Icon() const { return config->icon; }
    bool IsVIP() const { return config->isVIP; }
    double Amount() const { return progress.currentValue; }
    /// The one of its category that the player wears.
    bool IsUsed() const { return progress.isUsed; }
    /// Unlocked.
    bool IsMaxedOut() const { return Amount() >= config->maxValue; }
};

/// Both by the identifier of the page that shows them.
using ItemConfigLinks = std::map<int, std::vector<std::shared_ptr<const ItemConfig>>>;
using ItemLinks = std::map<int, std::vector<Item>>;

}  // namespace Gonflo
