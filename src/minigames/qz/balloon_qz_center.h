#pragma once

#include "engine/physics/contact_listener.h"
#include "minigames/base/ball_look.h"

namespace Gonflo {

/// Something round that a shot of the pin game can meet: the hub, the head of a pin, or a burr.
class BalloonQZCenter : public Engine::Component, public Engine::ContactListener {
public:
    /// A shot that reaches it loses.
    bool enemy = false;
    BallLook look;

    /// A ball that wide, which a shot touches at `reach` from its middle.
    static BalloonQZCenter& Build(Engine::Object& root, Engine::MaterialPtr material, float diameter, float reach);
    static BalloonQZCenter& BuildEnemy(Engine::Object& root);

    void SetNumber(int number);
    /// Plays one of the `BalloonClips`.
    void Play(const char* clip);

    void OnTriggerEnter(const Engine::Contact2D& contact) override;

private:
    void LateUpdate() override;

    /// Null until it has a number.
    Engine::Ref<Engine::WorldText> text;
};

}  // namespace Gonflo
