#pragma once

#include "engine/ui/graphics/graphic.h"

namespace Engine {

/// A dim over its rectangle with a round hole. It stops the finger everywhere but in the hole.
class Spotlight : public Graphic {
public:
    /// In screen pixels.
    Vec2 holeCenter;
    float holeRadius = 0;

    explicit Spotlight(Color dim = Color::Black.WithAlpha(0.7f));

    /// Puts the hole around `target`, wider by `margin` canvas units.
    void Surround(const RectTransform& target, float margin = 0);

    bool Stops(Vec2 screenPoint) const override;
    void Draw(Batch& batch) const override;
};

}  // namespace Engine
