#pragma once

#include <functional>

#include "engine/core/core.h"
#include "engine/physics/contact_listener.h"

namespace Engine {
class WorldText;
}

namespace Gonflo {

/// Coins for a balloon to pick up. It exists only in the end room.
class CollectibleStar : public Engine::Component, public Engine::ContactListener {
public:
    int amount = 1;
    /// It is the reward in the chest.
    bool isChest = false;
    bool showText = true;
    bool isCollected = false;

    /// The chest's own has no collider, so only the chest collects it.
    static CollectibleStar& Build(Engine::Object& root, int amount, bool isChest = false);

    /// Says whether coins took flight. Only then is `callback` called, as they land.
    bool Collect(std::function<void()> callback = {});
    void HideRewards();
    void UpdateText();

    void OnTriggerEnter(const Engine::Contact2D& contact) override;

private:
    void Awake() override;
    void Start() override;

    Engine::Ref<Engine::WorldText> text;
    Engine::Ref<Engine::Object> icon;
};

}  // namespace Gonflo
