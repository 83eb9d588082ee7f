#pragma once

#include "engine/core/core.h"
#include "engine/physics/contact_listener.h"
#include "framework/forward.h"
#include "framework/injection/injectable.h"

namespace Engine {
class Rigidbody2D;
class ShapeRenderer;
}  // namespace Engine

namespace Theme {
struct Tone;
}

namespace Gonflo {

class MBTweenShaderColor;

/// A crate that hangs still until an inflating balloon, or its pile, shakes it loose.
class Box : public Engine::Component, public Engine::ContactListener, public Framework::Injectable {
public:
    Engine::Ref<Engine::Rigidbody2D> rigidbody2D;
    float shakeDuration = 0.25f;
    bool activateWithBalloons = true;
    /// Above 0, it starts to shrink away within that many seconds of coming loose.
    int destroyTimer = -1;
    /// It has been shaken.
    bool shakeEnabled = false;
    /// Its pile is about to shake it.
    bool readyToShake = false;

    static Box& Build(Engine::Object& root, Engine::Vec2 size = {1, 1});
    /// Hidden chunks that fill `size` under `parent` and meet nothing, for `Scatter`.
    static std::vector<Engine::Ref<Box>> BuildRubble(Engine::Object& parent, Engine::Vec2 size,
                                                     const Theme::Tone& tone);

    /// Flashes and comes loose: after a rattle if `shake`, else at once.
    void Shake(bool shake);
    /// Shrinks away over `duration`, from a random moment within `delay`. A negative delay means `destroyTimer`.
    void DestroyTweener(float duration, float delay);
    /// Appears, flies off its parent and shrinks away.
    void Scatter(float duration, float delay);

    void OnCollisionEnter(const Engine::Contact2D& contact) override;
    void Inject(Framework::Injector& in) override;

private:
    bool IsLoose() const;
    void Release();

    Engine::Ref<Engine::ShapeRenderer> flash;
    Engine::Ref<MBTweenShaderColor> flashFade;
    Framework::SignalHub* signalHub = nullptr;
    bool readyToDestroy = false;
};

}  // namespace Gonflo
