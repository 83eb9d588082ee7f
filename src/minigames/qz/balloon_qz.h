#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/tween/tween.h"
#include "framework/pooling/pooled_component.h"
#include "minigames/base/ball_look.h"
#include "theme/palette.h"

namespace Engine {
class Rigidbody2D;
}

namespace Gonflo {

class BalloonQZCenter;
class MiniGameQZ;

/// A numbered ball of the pin game, in the queue or in flight. A remote switch says how it finds its hit: by looking
/// about itself in each frame of a tween, or by the contacts of a moving body.
class BalloonQZ : public PooledComponent, public Engine::ContactListener {
public:
    static constexpr float Diameter = 0.7f;
    static constexpr float Speed = 25;
    static constexpr float HitVolume = 0.25f;
    static constexpr Engine::Color Paint = Theme::Palette::Purple;

    BallLook look;

    /// Whether hits are found by looking about, rather than by contacts.
    static bool LooksForHits();
    static BalloonQZ& Spawn(MiniGameQZ& game, Engine::Vec2 position, int number);

    int Number() const { return number; }
    /// Straight up, until it hits something.
    void Shoot();
    /// Stops where it is, and flinches.
    void Crash();
    /// Glides up the queue, or jumps to a place in it.
    void MoveTo(Engine::Vec2 position);
    void PlaceAt(Engine::Vec2 position);
    /// Pops, and returns to its pool. With `needExplode` the balloon manager counts that as an enemy's hit.
    void Explode(bool needExplode);

    void ChangeAllColliderLayers(int newLayer) { object.SetLayerRecursively(newLayer); }
    /// Keeps a material for whoever repaints it later.
    void ChangeFinalMat(Engine::MaterialPtr material) { finalMat = std::move(material); }
    const Engine::MaterialPtr& GetFinalMat() const { return finalMat; }

    void OnTriggerEnter(const Engine::Contact2D& contact) override;

private:
    static BalloonQZ& Build(Engine::Object& root);
    void Update() override;
    void OnDespawned() override;
    void Stop();
    Engine::Routine Die();
    /// Null for a pin. Gives whether that ended the shot.
    bool Report(BalloonQZCenter* center);

    Engine::Ref<MiniGameQZ> miniGameQZ;
    Engine::Ref<Engine::Rigidbody2D> body;
    Engine::Ref<Engine::Collider2D> collider;
    Engine::Ref<Engine::WorldText> text;
    Engine::Ref<Engine::TrailRenderer> trail;
    Engine::MaterialPtr finalMat;
    Engine::Tween moveTween;
    int number = 0;
    bool isFlying = false;
};

}  // namespace Gonflo
