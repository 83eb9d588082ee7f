#pragma once

#include "engine/core/component.h"

namespace Gonflo {

class Balloon;

/// A bomb that hangs in a room until a balloon carries it up to the lock, where it bursts into rich balloons.
class BombPreSet : public Engine::Component {
public:
    static BombPreSet& Build(Engine::Object& root, float size);

private:
    void OnEnable() override;

    Engine::Ref<Balloon> bombBalloon;
};

}  // namespace Gonflo
