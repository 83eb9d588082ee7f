#pragma once

#include "engine/ui/graphics/graphic.h"

namespace Gonflo {

/// The dotted way from a node to the next, which turns to gold as it fills.
class SagaMapTrail : public Engine::Graphic {
public:
    /// From 0 to 1.
    float fillAmount = 0;

    /// `step` leads from this node's centre to the next one's.
    explicit SagaMapTrail(Engine::Vec2 step) : step(step) {}

    Engine::Rect Extent() const override;
    void Draw(Engine::Batch& batch) const override;

private:
    Engine::Vec2 step;
};

}  // namespace Gonflo
