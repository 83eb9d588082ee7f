#pragma once

#include "engine/core/core.h"

namespace Engine {
class Joint2D;
class Rigidbody2D;
}  // namespace Engine

namespace Gonflo {

/// A loose or hinged piece that drops out of the way when its room closes or the level is won.
class Door : public Engine::Component {
public:
    Engine::Ref<Engine::Joint2D> joint;
    Engine::Ref<Engine::Rigidbody2D> rigidbody;
    float gravityScale = -1;
    /// It exists only from this many passes through the level list on.
    int minimumLevelLoops = 0;
    bool makeObjectFallAtEnd = true;

    /// A plank that turns freely about its middle.
    static Door& BuildSpinner(Engine::Object& root, float length);

    void OnLevelCompleted(int level, bool win, int score);
    void Fall();

private:
    void Awake() override;
    void Start() override;
};

/// Lets `body` fall while `piece` shrinks a little, and destroys the piece after some seconds.
void DropOutOfRoom(Engine::Object& piece, Engine::Rigidbody2D& body, float gravityScale);

}  // namespace Gonflo
