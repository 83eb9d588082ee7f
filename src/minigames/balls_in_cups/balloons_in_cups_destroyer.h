#pragma once

#include "engine/core/core.h"
#include "engine/physics/contact_listener.h"

namespace Gonflo {

class MiniGameLevel;

/// The zone under the cups. A ball that reaches it bursts, and loses the game.
class BalloonsInCupsDestroyer : public Engine::Component, public Engine::ContactListener {
public:
    static BalloonsInCupsDestroyer& Build(Engine::Object& root, MiniGameLevel& game, Engine::Vec2 size);

    void OnTriggerEnter(const Engine::Contact2D& contact) override;

private:
    Engine::Ref<MiniGameLevel> game;
};

}  // namespace Gonflo
