#pragma once

#include "engine/core/core.h"

namespace Engine {
class Collider2D;
class ShapeRenderer;
}  // namespace Engine

namespace Gonflo {

/// A ghost of a platform, which a game can make drop away.
class PlatformFall : public Engine::Component {
public:
    /// `root` is the middle of its top.
    static PlatformFall& Build(Engine::Object& root, Engine::Vec2 size);

    void UpdateColor(Engine::Color newColor);
    void Hide();
    void Show();

private:
    Engine::Ref<Engine::Collider2D> collider;
    Engine::Ref<Engine::ShapeRenderer> renderer;
    float restY = 0;
};

}  // namespace Gonflo
