#pragma once

#include "engine/core/component.h"

namespace Engine {
class LineRenderer;
class ShapeRenderer;
}  // namespace Engine

namespace Gonflo {

class Balloon;

/// The dashed ring that turns about a balloon while it inflates, and ripples away when it is let go. A glow
/// behind the balloon keeps the backdrop from muddying its colour while it is see-through.
class BalloonHalo : public Engine::Component {
public:
    static BalloonHalo& Build(Engine::Object& root, Balloon& balloon);

private:
    void OnEnable() override;
    Engine::Routine Follow();
    void Pose(float gap, float alpha);

    Engine::Ref<Balloon> balloon;
    Engine::Ref<Engine::LineRenderer> line;
    Engine::Ref<Engine::ShapeRenderer> glow;
};

}  // namespace Gonflo
