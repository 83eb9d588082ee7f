#pragma once

#include <string>
#include <vector>

#include "engine/core/math/math.h"

namespace Gonflo {

/// One part of a diorama, drawn at its own size.
struct DioramaSprite {
    std::string sprite;
    /// Of its middle, from the diorama's.
    Engine::Vec2 localPosition;
};

struct DioramaDefinition {
    /// Its saved keys begin with this.
    std::string name;
    std::string displayName;
    /// In the order that they fill, which is also from back to front. Never empty.
    std::vector<DioramaSprite> spritesList;
};

struct DioramaCollection {
    /// Never empty.
    std::vector<DioramaDefinition> dioramas;

    /// From content/tables/dioramas.json.
    static DioramaCollection Load();
};

}  // namespace Gonflo
