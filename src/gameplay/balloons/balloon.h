#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/contact_listener.h"
#include "engine/render/material.h"
#include "framework/injection/injectable.h"
#include "framework/pooling/pooled_component.h"
#include "gameplay/balloons/connectable.h"

namespace Engine {
class Animator;
class CircleCollider2D;
class Mesh;
class MeshRenderer;
class ParticleSystem;
class Rigidbody2D;
class WorldText;
}  // namespace Engine

namespace Gonflo {

class Balloon;
class RopeBase;

/// The clips of `Balloon::bounce`.
namespace BalloonClips {
inline constexpr const char* ConnectBounce = "ConnectBounce";
inline constexpr const char* NotConnectBounce = "NotConnectBounce";
inline constexpr const char* BalloonDeath = "BalloonDeath";
inline constexpr const char* SpawnBounce = "SpawnBounce";
inline constexpr const char* TapReaction = "BaloonTapReaction";
}  // namespace BalloonClips

/// A balloon for one life only. A `Ref` would go on to whatever the pool makes of it next; this reads as null.
class BalloonHandle {
public:
    BalloonHandle() = default;
    BalloonHandle(Balloon* balloon);

    Balloon* Get() const { return life ? balloon : nullptr; }
    operator Balloon*() const { return Get(); }
    /// Throws once that life is over.
    Balloon* operator->() const;

private:
    Balloon* balloon = nullptr;
    Engine::Ref<const Engine::Tracked> life;
};

/// One balloon. The `BalloonManager` inflates and releases it; from then on it pays its lock, drains into special
/// locks, merges and pops by itself. Its scale is its diameter, and so is every "radius" here.
class Balloon : public PooledComponent,
                public IConnectable,
                public Engine::ContactListener,
                public Framework::Injectable {
public:
    enum class Look { Plain, Pearl, Candy, Fever, Bomb, Pachinko };

    /// How opaque it is under the finger.
    static constexpr float InflatingAlpha = 0.5f;

    Engine::Ref<Engine::Rigidbody2D> body;
    Engine::Ref<Engine::CircleCollider2D> circleCollider;
    /// Holds all that is seen.
    Engine::Ref<Engine::Object> child;
    /// The first is the skin.
    std::vector<Engine::Ref<Engine::MeshRenderer>> renderers;
    Engine::Ref<Engine::Animator> bounce;
    Engine::Ref<Engine::Object> textParent;
    Engine::Ref<Engine::WorldText> text;
    /// These two may be null.
    Engine::Ref<Engine::Object> trail;
    Engine::Ref<Engine::ParticleSystem> enableEffect;

    /// What it pays to a lock.
    int balloonValue = 0;
    bool isInflating = false;
    bool hasTouchedTheRope = false;
    /// Released in an earlier room.
    bool oldBall = false;
    /// Pushed out over the top of the room in play, into the sky: it plays no more, and its number has faded.
    bool hasLeftTheRoom = false;
    /// Hazards spare it.
    bool IsSteelBalloon = false;
    /// Bursts into smaller balloons at its lock, whose values are multiplied by the factor.
    bool IsBomb = false;
    float bombExploidValueFactor = 1;
    /// While it drains into a lock or swells after a merge.
    bool balloonIsScaling = false;
    /// The scales at which it began and ended inflating.
    float startRadius = 0;
    float endRadius = 0;

    /// Of its splat.
    Engine::Color color;
    bool getColorFromMaterial = true;
    std::string skinName;
    /// The merge level, or -1.
    int colorID = -1;
    bool isMerging = false;
    float mergedBalloonValue = 0;

    /// The template. In play, balloons come from `QZPoolManager`.
    static Balloon& Build(Engine::Object& root, Look look = Look::Plain);
    /// The balloon that a collider on the balloon layer belongs to, or null.
    static Balloon* Of(const Engine::Collider2D& collider);
    /// A copy in the same state and place. It has no pool, ends with the scene, and is not yet in the live list.
    Balloon& Clone() const;
    /// Ends when the balloon goes back to its pool: the owner for any routine, tween or delayed call about it.
    const Engine::Tracked& CurrentLife() const { return *life; }
    /// From its pop until it is spawned again.
    bool IsPopped() const { return popped; }

    // Value and size.
    static int GetBalloonValue(float scaleX);
    /// The scale that gives `value` in the current room.
    static float GetBalloonScale(int value);
    float Scale() const;
    void SetValue(int newValue, bool updateScale);
    /// Sets the value and its text.
    void UpdateVolume(int value);
    /// The scale of the number's holder on a balloon of that scale: a number takes a larger share of a small balloon
    /// than of a big one, and may be small to read on the smallest.
    static float TextScaleFor(float scale);
    /// Also ties the present value to `end`.
    void SaveRadius(float start, float end);
    /// Follows the world when it shrinks by `scale` after a climb.
    void UpdateRadius(float scale);
    /// Multiplies its size by `percent` and keeps its value.
    void ScaleDown(float percent);
    /// Doubles a balloon that would be too small to see in the next room.
    void TweenMinimumSize(float duration);

    // Locks.
    /// The last balloon arms the manager's game-over check.
    void SetRope(RopeBase* rope, bool isLastBaloon);
    RopeBase* CurrentRope() const { return currentRope.Get(); }
    /// Makes `balloon` pay this one's lock, unless it has paid already.
    void TouchTheRope(Balloon& balloon);
    /// Drains `decreaseValue` into a special lock, and goes on doing so unless it is told to `wait`.
    void ScaleDownOnRopeCollision(RopeBase& rope, int decreaseValue, bool wait);

    // Contacts with enemies, solid pieces, locks and other balloons.
    const std::vector<Engine::Ref<Engine::Collider2D>>& Colliders2D() const override { return colliders2D; }
    /// Forgets them, and has those that still stand reported again in the next step.
    void RefreshContacts();
    void ChangeAllColliderLayers(int newLayer);

    // The ends of its life. Only the first that is called counts.
    /// With `needExplode` the pop counts as an enemy's hit on the balloon under the finger.
    void Explode(bool needExplode);
    /// Pops with a flash and a splat, and costs no move.
    void ExploidCorrectly();
    void ExploidSplit();
    /// Leaves play and goes back to its pool at once, with no effect.
    void Vanish();
    /// Cashes it in for coins and shrinks it away. `onStart` runs when the coins land.
    void DOScaleBalloon(float delay, std::function<void()> onStart = {}, std::function<void()> onCompleted = {});

    // Looks.
    void UpdateMaterial(Engine::MaterialPtr newMat);
    void UpdateMesh(std::shared_ptr<Engine::Mesh> newMesh);
    /// The material that it takes once it has paid; null to keep its own.
    void ChangeFinalMat(Engine::MaterialPtr newMat) { finalMat = std::move(newMat); }
    const Engine::MaterialPtr& GetFinalMat() const { return finalMat; }
    /// The looks of a balloon that has paid, and of one that has not.
    void SelectMaterial();
    void DeselectMaterial();
    /// Paints this balloon alone in one colour, even when its material is a gradient.
    void Paint(Engine::Color paint);
    /// These two set `colorID` from a scale. The first also paints it, see-through.
    void UpdateBallColor(float scale);
    Engine::Color GetFinalBallColor(float scale);
    /// Writes a number without changing the value.
    void SetText(int value);
    void SetTextAlpha(float alpha);
    /// Fades the number out, as it is no longer worth anything.
    void FadeTextOut(float seconds);
    void DisableText();
    void DisableChild();
    void EnableChild();
    void SetChildScale(Engine::Vec3 scale);
    /// Keeps a balloon of that scale no deeper than twice `start`, so that it stays inside the room.
    void Flatten(float scale, float start);
    void NewBalloonConnectedEffect();
    void BalloonNotConnectedEffect();

    void Inject(Framework::Injector& in) override;
    void OnCollisionEnter(const Engine::Contact2D& contact) override;
    void OnCollisionExit(const Engine::Contact2D& contact) override;

private:
    static constexpr float SmallestRadius = 0.01f;

    void OnEnable() override;
    void Update() override;
    void OnSpawned() override;
    void OnDespawned() override;
    void Reset();
    void ResetLooks();
    void StopTweens();
    float RadiusForValue() const;

    void DrainIntoSpecialLocks();
    void DrainStep(RopeBase& rope, int decreaseValue, bool wait);
    bool IsConnectedToRope() const;

    void LookForPartner();
    void ApproachPartner();
    void Absorb(Balloon& partner);

    void LeavePlay();
    Engine::Routine Die();
    void MoveText();

    Framework::SignalHub* signalHub = nullptr;
    std::unique_ptr<Engine::Tracked> life = std::make_unique<Engine::Tracked>();
    Look look = Look::Plain;
    std::vector<Engine::Ref<Engine::Collider2D>> colliders2D;
    Engine::Ref<RopeBase> currentRope;
    BalloonHandle mergingBalloon;
    Engine::MaterialPtr finalMat;
    /// The value that belongs to `endRadius`.
    int endValue = 0;
    int shownValue = -1;
    /// The balloon's scale when its number was last written, which the number's size goes by.
    float shownAtScale = 1;
    int lastColorID = -1;
    bool isLastBalloon = false;
    bool popped = false;
};

}  // namespace Gonflo
