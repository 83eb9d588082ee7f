#pragma once

#include "engine/core/component.h"

namespace Engine {
class TrailRenderer;
}

namespace Gonflo {

/// Gives an object the local scale of another, and keeps a trail's width in proportion to it. Both are optional.
class FollowScaleOf : public Engine::Component {
public:
    Engine::Ref<Engine::Object> followed;
    Engine::Ref<Engine::Object> followingTransform;
    Engine::Ref<Engine::TrailRenderer> followingTrail;

private:
    void Start() override;
    void Update() override;

    float fact = 1;
};

}  // namespace Gonflo
