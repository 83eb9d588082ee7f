/*
 * Builds crates that hang as kinematic bodies and turns them dynamic once something shakes them
 * loose. The touch of an inflating balloon leads to Shake, which flashes and rattles the crate and
 * ends in Release, while the crate's pile is told within the same contact. Rubble uses the same
 * component without a flash and stays inactive until Scatter throws it. Both kinds end in
 * DestroyTweener, where readyToDestroy lets the shrinking start just once.
 */
#include "gameplay/obstacles/box.h"

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tween/tweens.h"
#include "framework/haptics/haptic_helper.h"
#include "framework/injection/di_container.h"
#include "framework/signals/signal_hub.h"
#include "framework/tweens/mb_render_tweens.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/gameplay_signals.h"
#include "gameplay/obstacles/piece_art.h"
#include "gameplay/obstacles/pile.h"
#include "startup/config/constants.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float FlashSeconds = 0.25f;
constexpr float RattleDegrees = 40;
constexpr int RattleVibrato = 40;
constexpr float CrumbleSeconds = 5;
constexpr float CrumbledScale = 0.025f;
/// Neighbours in a pile must not touch, or they would wedge one another.
constexpr float Clearance = 0.04f;

Box& AddBox(Object& root) {
    auto& box = root.Add<Box>();
    box.rigidbody2D = root.Add<Rigidbody2D>(BodyType::Kinematic);
    // Gravity does nothing to a kinematic body, so this counts from the moment Release or Scatter
    // makes the body dynamic.
    box.rigidbody2D->SetGravityScale(-1);
    return box;
}

}  // namespace

Box& Box::Build(Object& root, Vec2 size) {
    root.SetLayer(LayersInt::BOX);
    Box& box = AddBox(root);
    // A crate of 1 by 1 gets a collider of 0.96, which leaves a gap of 0.04 between two crates set
    // side by side.
    root.Add<BoxCollider2D>(size - Clearance);
    PieceArt::AddSprite(root, "pieces/crate", size).castShadows = true;
    box.flash = PieceArt::AddShape(root, size, {Color::White, 0.14f}, {}, PieceArt::PieceOrder + 1);
    box.flash->SetEnabled(false);
    // Its end state is the full flash, which fades back to nothing and puts the flash away.
    auto& fade = root.Add<MBTweenShaderColor>();
    fade.renderers = {box.flash};
    fade.propertyName = Property::MainColor;
    fade.startColor = Color::White.WithAlpha(0);
    fade.endColor = Color::White;
    fade.duration = FlashSeconds;
    fade.onBeginStateSet.Subscribe(box, [&box] { box.flash->SetEnabled(false); });
    box.flashFade = fade;
    return box;
}

std::vector<Ref<Box>> Box::BuildRubble(Object& parent, Vec2 size, const Theme::Tone& tone) {
    // Chunks come out roughly square: 3 by 1 gives three, and 0.3 by 1 still gives one. The height
    // divides, so it must be above 0.
    const int count = std::max(RoundToInt(size.x / size.y), 1);
    const Vec2 chunk(size.x / float(count), size.y);
    std::vector<Ref<Box>> rubble;
    for (int i = 0; i < count; ++i) {
        Object& root = parent.AddChild("Rubble");
        // Centres the row on the parent: a width of 3 in three chunks puts them at -1, 0 and 1.
        root.transform.SetLocalPosition2D({chunk.x * (float(i) + 0.5f) - size.x / 2, 0});
        root.SetActive(false);
        PieceArt::AddSlab(root, chunk, tone);
        rubble.emplace_back(AddBox(root));
    }
    return rubble;
}

void Box::Inject(Framework::Injector& in) {
    in(signalHub);
}

bool Box::IsLoose() const {
    // The flag covers the rattle, during which the body is still kinematic. The body type covers
    // Scatter, which frees a chunk without setting the flag.
    return shakeEnabled || rigidbody2D->Type() == BodyType::Dynamic;
}

void Box::OnCollisionEnter(const Contact2D& contact) {
    if (readyToShake || IsLoose() || !activateWithBalloons) return;
    const Balloon* balloon = Balloon::Of(contact.other);
    if (!balloon || !balloon->isInflating) return;

    Shake(true);
    Pile* pile = object.GetInParents<Pile>();
    // A crate outside a pile shakes alone and sends no signal.
    if (!pile) return;
    if (signalHub) signalHub->Get<ObstacleActivated>().Dispatch();
    // Two chains, which spread to both sides.
    pile->Activate(*this);
    pile->Activate(*this);
}

void Box::Shake(bool shake) {
    if (IsLoose()) return;
    shakeEnabled = true;
    if (flash) {
        flash->SetEnabled(true);
        // The jump to the full flash has to come first, so that the way back to the begin state
        // has something to fade from.
        flashFade->SetEndStateImmediately();
        flashFade->SetBeginState();
    }
    if (!shake) return Release();
    Tweens::ShakeRotation(transform, {0, 0, RattleDegrees}, shakeDuration, RattleVibrato).OnComplete(*this, [this] {
        Release();
    });
}

void Box::Release() {
    rigidbody2D->SetType(BodyType::Dynamic);
    HapticHelper::MediumImpact();
    // With a timer of 3 the shrinking starts 0 to 3 seconds from now and takes 5 more, so the
    // crate is gone after 8 at the latest. At 0 or below it stays.
    if (destroyTimer > 0) DestroyTweener(CrumbleSeconds, -1);
}

void Box::DestroyTweener(float duration, float delay) {
    if (delay < 0) delay = float(destroyTimer);
    // Still negative here means that no timer was set either. That test comes before the exchange,
    // so such a call leaves the flag alone and a later one can still start the shrinking.
    if (delay < 0 || std::exchange(readyToDestroy, true)) return;
    Tweens::Scale(transform, CrumbledScale, duration)
        .SetEase(Ease::Linear)
        .SetDelay(Random::Shared().Range(0.f, delay))
        .OnComplete(*this, [this] { object.Destroy(); });
}

void Box::Scatter(float duration, float delay) {
    // Leaves the parent before it wakes, so that hiding or destroying the parent afterwards does
    // not take the chunk along.
    object.SetParent(nullptr);
    object.SetActive(true);
    Random& random = Random::Shared();
    rigidbody2D->SetType(BodyType::Dynamic);
    rigidbody2D->SetVelocity({random.Range(-2.f, 2.f), random.Range(2.f, 7.f)});
    rigidbody2D->SetAngularVelocity(random.Range(-360.f, 360.f));
    DestroyTweener(duration, delay);
}

}  // namespace Gonflo
