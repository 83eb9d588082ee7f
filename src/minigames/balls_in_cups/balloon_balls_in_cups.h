#pragma once

#include "minigames/base/ball_look.h"

namespace Engine {
class Rigidbody2D;
}

namespace Gonflo {

/// A coloured ball of the cup game. It hangs in its place until it is released.
class BalloonBallsInCups : public Engine::Component {
public:
    static constexpr float Diameter = 0.66f;

    /// An index into the balloon materials.
    int colorID = 0;
    /// It has reached a cup of its colour.
    bool isHome = false;

    static BalloonBallsInCups& Build(Engine::Object& root, int colorID);

    Engine::Vec2 Velocity() const;
    void Release();
    /// Takes a fixed step's share off its sideways speed.
    void Damp();
    /// Leaves the board in a splash, until it is reset.
    void Burst();
    /// Back to where it hung, from where it falls at once.
    void Reset();

private:
    Engine::Ref<Engine::Rigidbody2D> body;
    BallLook look;
    Engine::Ref<Engine::TrailRenderer> trail;
    Engine::Vec2 originalPosition;
};

}  // namespace Gonflo
