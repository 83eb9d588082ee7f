#pragma once

#include "engine/core/core.h"

namespace Engine {
class Rigidbody2D;
}

namespace Gonflo {

/// An unseen point that the finger drags from anywhere on the screen, and that a round body chases.
class DragMarker : public Engine::Component {
public:
    /// How far it keeps from the sides of the screen, in world units: the chaser's radius keeps it all in view.
    float sideMargin = 0;

    /// Moves by a world offset, but stays on the screen, clear of its top and bottom tenth.
    void Drag(Engine::Vec2 offset);
    /// The velocity that brings the body here in one fixed step. A wall in between draws the marker back to itself.
    Engine::Vec2 VelocityFor(const Engine::Rigidbody2D& chaser);
    /// Puts both back in the middle when the body was held up and has dropped off the screen.
    void Recover(Engine::Rigidbody2D& chaser);
};

}  // namespace Gonflo
