/*
 * Covers its rectangle with a two-colour gradient and draws drifting clouds on it.
 */
#pragma once

#include "engine/ui/graphics/graphic.h"

namespace Theme {

/// A gradient with clouds drifting over it.
class Sky : public Engine::Graphic {
public:
    Engine::Color top;
    Engine::Color bottom;
    Engine::Color cloudColor = Engine::Color::White.WithAlpha(0.5f);

    Sky(Engine::Color top, Engine::Color bottom) : top(top), bottom(bottom) {}

    // The clouds lie over the gradient, so their own alpha does not matter here.
    bool IsOpaque() const override { return top.a >= 1 && bottom.a >= 1; }
    void Draw(Engine::Batch& batch) const override;
};

}  // namespace Theme
