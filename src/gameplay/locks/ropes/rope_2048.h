#pragma once

#include "gameplay/locks/rope_base.h"
#include "gameplay/locks/ropes/rope_template.h"

namespace Engine {
class SpriteRenderer;
}

namespace Gonflo {

/// The lock of the merge game: only one balloon of its whole value opens it.
class Rope2048 : public RopeBase {
public:
    /// The merge level that it asks for, and that level's colour.
    int colorId = 0;
    Engine::Color color;
    /// The ball on the padlock that shows the colour.
    Engine::Ref<Engine::SpriteRenderer> selfRenderer;

    static Rope2048& Build(Engine::Object& root, int colorId, Engine::Color color, const RopeSpan& span = {});

    /// Takes the value of the largest balloon, and ignores it while it is too small.
    void UpdateValue(int newValue) override { PayAtOnce(newValue); }
    void BreakRope() override;

private:
    void Start() override;
    void Update() override;
    void OnLockDecrementStart() override;
    void OnLockDecrementEnd() override;

    float decrementSpeed = 0;
};

}  // namespace Gonflo
