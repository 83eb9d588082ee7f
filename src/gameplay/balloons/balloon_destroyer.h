#pragma once

#include "engine/core/component.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/layer_mask.h"
#include "startup/config/constants.h"

namespace Gonflo {

/// A zone that takes balloons and stray bodies out of the level once play has started.
class BalloonDestroyer : public Engine::Component, public Engine::ContactListener {
public:
    Engine::LayerMask layerMask = Engine::LayerMask::Of({LayersInt::ENEMY, LayersInt::BALLOON, LayersInt::BALL});

    /// An unseen box of that size about `root`.
    static BalloonDestroyer& Build(Engine::Object& root, Engine::Vec2 size);

    void OnTriggerEnter(const Engine::Contact2D& contact) override;
};

}  // namespace Gonflo
