#pragma once

#include "engine/ui/graphics/graphic.h"

namespace Theme {

/// The ground of one line of a list.
class ListRow : public Engine::Graphic {
public:
    /// Gold, and reaching a little beyond its rectangle: the player's own line.
    bool highlighted;

    explicit ListRow(bool highlighted = false) : highlighted(highlighted) {}

    void Draw(Engine::Batch& batch) const override;
};

}  // namespace Theme
