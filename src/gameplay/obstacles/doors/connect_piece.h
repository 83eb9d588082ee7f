#pragma once

#include "engine/core/core.h"
#include "engine/physics/contact_listener.h"
#include "gameplay/balloons/connectable.h"

namespace Engine {
class SpriteRenderer;
}

namespace Gonflo {

/// A socket that lights up, for good, once a chain of released balloons joins it to another.
class ConnectPiece : public Engine::Component, public IConnectable, public Engine::ContactListener {
public:
    static ConnectPiece& Build(Engine::Object& root, float radius);

    bool IsConnected() const { return isConnected; }
    const std::vector<Engine::Ref<Engine::Collider2D>>& Colliders2D() const override { return colliders2D; }

    void OnCollisionEnter(const Engine::Contact2D& contact) override;
    void OnCollisionExit(const Engine::Contact2D& contact) override;

private:
    void OnEnable() override;
    Engine::Routine Check();
    void CheckConnected();
    void SetConnected();

    Engine::Ref<Engine::SpriteRenderer> renderer;
    Engine::Ref<Engine::Object> sparkles;
    /// The balloons that touch it.
    std::vector<Engine::Ref<Engine::Collider2D>> colliders2D;
    bool isConnected = false;
};

}  // namespace Gonflo
