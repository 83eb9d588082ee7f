#pragma once

#include "engine/core/core.h"

namespace Engine {
class LineRenderer;
class Rigidbody2D;
}  // namespace Engine

namespace Gonflo {

/// A slingshot for the body on its object: a drag anywhere pulls, and lifting flings the body the other way.
/// The line on its object shows the flight, and its child "CastLine" the pull.
class Traj_Fling : public Engine::Component {
public:
    static Traj_Fling& Build(Engine::Object& root);

private:
    void Update() override;
    void Pull(Engine::Vec2 to);

    Engine::Ref<Engine::LineRenderer> castLine;
    Engine::Ref<Engine::LineRenderer> arc;
    Engine::Ref<Engine::Rigidbody2D> body;
    Engine::Vec2 origin;
    Engine::Vec2 launchForce;
};

}  // namespace Gonflo
