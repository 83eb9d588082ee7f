#pragma once

#include "gameplay/obstacles/path_object.h"

namespace Engine {
class BoxCollider2D;
class ParticleSystem;
class TweenPlayer;
}  // namespace Engine

namespace Gonflo {

class MBTweenBase;

/// Blows balloons, enemies and crates along its object's down axis.
class FanObject : public PathObject {
public:
    /// At the far end of the wind. It is twice as much at the fan.
    float force = 10;
    /// The button that switches it: on if it starts off, and off if it starts on.
    std::optional<int> buttonID;
    bool activateAtStart = true;

    /// `wind` is how wide and how far it blows.
    static FanObject& Build(Engine::Object& root, Engine::Vec2 wind, std::optional<int> buttonID = {});

    void StartObject(bool dynamic) override;
    void OnButtonPressActivate(int id, bool open);
    void OnButtonPressDeactivate(int id, bool open);

    void OnTriggerEnter(const Engine::Contact2D& contact) override;
    void OnTriggerStay(const Engine::Contact2D& contact) override { OnTriggerEnter(contact); }

private:
    void Awake() override;
    bool Obeys(int id) const;
    void SetBlowing(bool blowing);

    Engine::Ref<Engine::BoxCollider2D> fanCollider;
    Engine::Ref<Engine::ParticleSystem> windParticles;
    Engine::Ref<MBTweenBase> propellerAnimation;
};

}  // namespace Gonflo
