#pragma once

#include "engine/core/component.h"

namespace Engine {
class LineRenderer;
}

namespace Gonflo {

class Balloon;

/// The dashed ring that turns about a balloon while it inflates, and ripples away when it is let go.
class BalloonHalo : public Engine::Component {
public:
    static BalloonHalo& Build(Engine::Object& root, Balloon& balloon);

private:
    void OnEnable() override;
    Engine::Routine Follow();
    void Pose(float gap, float alpha);

    Engine::Ref<Balloon> balloon;
    Engine::Ref<Engine::LineRenderer> line;
};

}  // namespace Gonflo
