#pragma once

#include "minigames/base/ball_look.h"

namespace Gonflo {

/// Something round that a shot of the pin game can meet: the hub, the head of a pin, or a burr.
class BalloonQZCenter : public Engine::Component {
public:
    /// A shot that reaches it loses.
    bool enemy = false;

    /// A ball that wide, which a shot touches at `reach` from its middle.
    static BalloonQZCenter& Build(Engine::Object& root, Engine::MaterialPtr material, float diameter, float reach);
    static BalloonQZCenter& BuildEnemy(Engine::Object& root);

    void SetNumber(int number);
    /// Plays one of the `BalloonClips`.
    void Play(const char* clip);

private:
    void LateUpdate() override;

    BallLook look;
    /// Null until it has a number.
    Engine::Ref<Engine::WorldText> text;
};

}  // namespace Gonflo
