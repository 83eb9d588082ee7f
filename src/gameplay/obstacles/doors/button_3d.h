#pragma once

#include "engine/core/core.h"
#include "framework/forward.h"
#include "framework/injection/injectable.h"

namespace Engine {
class Rigidbody2D;
}  // namespace Engine

namespace Gonflo {

/// A push button whose cap points along its object's y. Pressed, it raises the button event and stays down.
class Button3D : public Engine::Component, public Framework::Injectable {
public:
    int buttonID = 0;
    bool active = false;

    /// The base lies at `root`.
    static Button3D& Build(Engine::Object& root, int id);
    /// Buttons and what they work share a colour.
    static Engine::Color ColorOf(int id);

    /// Frees the cap.
    void ActivateButton();
    void Inject(Framework::Injector& in) override;

private:
    void LateUpdate() override;
    void Press();
    Engine::Routine RollHaptics();

    Engine::Ref<Engine::Rigidbody2D> buttonRB;
    /// Lit once it is pressed.
    Engine::Ref<Engine::Object> lamp;
    Framework::SignalHub* signalHub = nullptr;
};

}  // namespace Gonflo
