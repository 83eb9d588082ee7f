/*
 * Builds a fan and runs it: StartObject or a button sets one flag, and while it is set, each
 * physics contact with the wind's trigger box pushes a loose body away from the housing. Build
 * must come first, since it fills the collider, particle and animation references that the other
 * methods use. All switching goes through SetBlowing, which keeps the flag, the streaks and the
 * propeller in step. The flag is `active` from PathObject, so a path steers the fan only while it
 * blows, and Fall also ends the push.
 */
#include "gameplay/obstacles/fan_object.h"

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody_2d.h"
#include "framework/events/game_events.h"
#include "framework/tweens/mb_transform_tweens.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/flow/room/level.h"
#include "gameplay/obstacles/doors/button_3d.h"
#include "gameplay/obstacles/piece_art.h"
#include "startup/config/constants.h"

using namespace Engine;

namespace Gonflo {
namespace {

using namespace PieceArt;

constexpr float HousingHeight = 0.6f;
constexpr float PropellerTurnSeconds = 0.35f;
constexpr float StreakSpeed = 7;

// A streak lives for at most reach / 7 seconds at 7 units a second, so it dies by the end of the
// wind: a reach of 5 gives 0.57 to 0.71 seconds, or 4 to 5 units of flight. The rate grows with
// the width, so a wide fan looks as dense as a narrow one.
ParticleSettings Streaks(Vec2 wind) {
    return {.loop = true,
            .playOnEnable = false,
            .rate = 7 * wind.x,
            .area = {wind.x * 0.9f, 0},
            .direction = -90,
            .spread = 3,
            .lifetime = {0.8f * wind.y / StreakSpeed, wind.y / StreakSpeed},
            .speed = StreakSpeed,
            .size = {0.06f, 0.11f},
            .palette = {Color::White, Theme::Tone::Blue.top},
            .fadeOut = 0.5f,
            .trailSeconds = 0.11f};
}

bool IsBlownAbout(const Object& other) {
    if (other.Layer() != LayersInt::ENEMY)
        return LayerMask::Of({LayersInt::BALLOON, LayersInt::BALL, LayersInt::BOX}).Contains(other.Layer());
    const Enemy* enemy = other.GetInParents<Enemy>();
    return enemy && enemy->active;
}

}  // namespace

FanObject& FanObject::Build(Object& root, Vec2 wind, std::optional<int> buttonID) {
    auto& fan = root.Add<FanObject>();
    fan.dangerousObject = false;
    fan.buttonID = buttonID;
    fan.AddBody();
    root.Add<CapsuleCollider2D>(Vec2(wind.x, HousingHeight)).SetMaterial({.friction = 0});
    AddSlab(root, {wind.x, HousingHeight}, buttonID ? ToneOf(Button3D::ColorOf(*buttonID)) : Theme::Tone::Blue);

    Object& stream = root.AddChild("Wind");
    stream.SetLayer(LayersInt::SURFACE);
    fan.fanCollider = stream.Add<BoxCollider2D>(wind);
    // The box then runs from the fan's origin down to -reach, which OnTriggerEnter relies on.
    fan.fanCollider->SetOffset({0, -wind.y / 2});
    fan.fanCollider->SetTrigger(true);
    fan.windParticles = stream.Add<ParticleSystem>(Streaks(wind));
    fan.windParticles->sortingOrder = PieceOrder - 1;

    // Seen almost edge-on, the propeller is a flattened disc.
    Object& disc = root.AddChild("Propeller");
    disc.transform.SetLocalPosition2D({0, -HousingHeight / 2 - 0.16f});
    // The shape is as tall as it is wide, so this draws it 0.95 high at any width. The propeller
    // spins as a child, inside the squash, so the flattening does not turn with the blades.
    disc.transform.SetLocalScale({1, 0.95f / wind.x, 1});
    AddShape(disc, Vec2(wind.x), {Theme::Palette::Shade, BoxStyle::Round, 0.16f, Theme::Palette::Paper}, {},
             PieceOrder + 3);
    Object& propeller = AddSprite(disc, "pieces/propeller", Vec2(wind.x * 0.88f), {}, PieceOrder + 4).object;
    auto& spin = propeller.Add<MBTweenRotationEulers>();
    spin.endRotation = {0, 0, -360};
    spin.duration = PropellerTurnSeconds;
    spin.looping = MBTweenBase::LoopType::Loop;
    fan.propellerAnimation = spin;
    return fan;
}

void FanObject::Awake() {
    PathObject::Awake();
    // activateAtStart is read when the event arrives, so it may still be set after Build. A fan
    // answers in one direction only, whatever `open` says.
    Framework::Events().button3DEvent.Listen(*this, [this](int id, bool open) {
        activateAtStart ? OnButtonPressDeactivate(id, open) : OnButtonPressActivate(id, open);
    });
}

void FanObject::StartObject(bool dynamic) {
    // A fan that starts off skips the base call too, so its body stays kinematic; the button later
    // only calls SetBlowing.
    if (!activateAtStart) return;
    PathObject::StartObject(dynamic);
    SetBlowing(true);
}

bool FanObject::Obeys(int id) const {
    const Level* room = object.GetInParents<Level>();
    // An empty buttonID equals no id, so a fan without a button ignores them all.
    return id == buttonID && (!room || room->activated);
}

void FanObject::OnButtonPressActivate(int id, bool) {
    if (Obeys(id)) SetBlowing(true);
}

void FanObject::OnButtonPressDeactivate(int id, bool) {
    if (!Obeys(id)) return;
    SetBlowing(false);
    // No path steers it any more, so it must not be knocked about.
    rigidbody->Stop();
    rigidbody->SetType(BodyType::Kinematic);
}

void FanObject::SetBlowing(bool blowing) {
    active = blowing;
    if (!blowing)
        propellerAnimation->Stop();
    else if (!propellerAnimation->IsRunning())
        propellerAnimation->SetEndState();
    blowing ? windParticles->Play() : windParticles->Stop();
}

void FanObject::OnTriggerEnter(const Contact2D& contact) {
    Rigidbody2D* body = contact.other.AttachedBody();
    // The housing has a collider of its own, so the contact must be with the wind box.
    if (!active || &contact.own != fanCollider.Get() || !body || !IsBlownAbout(contact.other.object)) return;

    const float edge = fanCollider->Offset().y - fanCollider->Size().y / 2;
    const float y = transform.InverseTransformPoint(body->transform.Position()).y;
    if (edge == 0 || y <= edge) return;
    // `edge` is negative, so the factor falls from 2 at the fan to 1 at the far end. With reach 5
    // and force 25, a body at y = 0 gets 50, at -2.5 it gets 37.5, and near -5 about 25. The last
    // two factors cancel out at 60 physics steps a second.
    body->AddForce(Vec2(transform.Up()) * -force * (1 - (y - edge) / edge) * 60.f * Time::FixedDelta());
}

}  // namespace Gonflo
