/*
 * Builds a sprung button and reports when a balloon has pushed its cap down far enough. The cap is
 * held kinematic until ActivateButton frees it on its slider; LateUpdate then watches its height
 * and calls Press below the switching point. Press locks the cap, lights the lamp, and raises the
 * event that carries the button's id. The lamp doubles as the record that the button has been
 * pressed.
 */
#include "gameplay/obstacles/doors/button_3d.h"

#include "engine/physics/colliders.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody_2d.h"
#include "framework/audio/sound_fx.h"
#include "framework/audio/sound_manager.h"
#include "framework/events/game_events.h"
#include "framework/haptics/haptic_helper.h"
#include "framework/injection/di_container.h"
#include "framework/signals/signal_hub.h"
#include "gameplay/balloons/gameplay_signals.h"
#include "gameplay/obstacles/piece_art.h"
#include "startup/config/constants.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr Vec2 BaseSize{2.1f, 0.4f};
constexpr float CapWidth = 1.5f;
/// Heights of the top of the cap: at rest, where it switches, and pressed.
constexpr float MaxHeight = 1;
// About half of the way down: 0.18 of the 0.34 between rest and pressed.
constexpr float SwitchHeight = 0.82f;
constexpr float MinHeight = 0.66f;
constexpr float CapThickness = 0.24f;
/// Soft enough for the smallest balloon to press.
constexpr float CapMass = 0.5f;
constexpr float SpringFrequency = 1.5f;
constexpr float HapticGap = 1.f / 30;

}  // namespace

Color Button3D::ColorOf(int id) {
    using namespace Theme::Palette;
    constexpr Color Colors[] = {Green, Blue, Orange, Purple};
    // Four colours serve all ids, so id 4 is Green again. Ids that differ by 4 look alike, though
    // the event still tells them apart.
    return Colors[Wrap(id, int(std::size(Colors)))];
}

Button3D& Button3D::Build(Object& root, int id) {
    using namespace PieceArt;
    root.SetLayer(LayersInt::WALL);
    auto& button = root.Add<Button3D>();
    button.buttonID = id;

    Object& base = AddSlab(root, BaseSize, Theme::Tone::Grey, PieceOrder + 3);
    base.transform.SetLocalPosition2D({0, BaseSize.y / 2});
    base.Add<BoxCollider2D>(BaseSize).SetMaterial({.friction = 0});
    button.lamp = AddSprite(root, "effects/glow", Vec2(3.4f), {0, 0.5f}, PieceOrder - 1).object;
    button.lamp->Require<SpriteRenderer>().color = ColorOf(id);
    button.lamp->SetActive(false);

    Object& cap = root.AddChild("Cap");
    cap.SetLayer(LayersInt::BUTTON);
    cap.transform.SetLocalPosition2D({0, MaxHeight});
    button.buttonRB = cap.Add<Rigidbody2D>(BodyType::Kinematic);
    button.buttonRB->SetMass(CapMass);
    button.buttonRB->SetGravityScale(0);
    // The cap's origin is its top edge, so the collider hangs below it, from 0.76 to 1 at rest.
    // This lets LateUpdate compare the local y with the heights directly.
    cap.Add<BoxCollider2D>(Vec2(CapWidth, CapThickness)).SetOffset({0, -CapThickness / 2});
    auto& spring = cap.Add<SliderJoint2D>();
    // Counted from the rest position: -0.34 to 0 keeps the top between 0.66 and 1.
    spring.limits = {MinHeight - MaxHeight, 0};
    spring.springFrequency = SpringFrequency;
    // The picture is as tall as the pressed cap. At rest its foot is at 0.34, still below the
    // base's top at 0.4, so no gap opens between them; pressed, it stands at 0.
    AddSlab(cap, {CapWidth, MinHeight}, ToneOf(ColorOf(id))).transform.SetLocalPosition2D({0, -MinHeight / 2});
    return button;
}

void Button3D::Inject(Framework::Injector& in) {
    in(signalHub);
}

void Button3D::ActivateButton() {
    // A lit lamp means the button is already down, and freeing the cap again would let the spring
    // lift it.
    if (lamp->ActiveSelf()) return;
    active = true;
    buttonRB->SetType(BodyType::Dynamic);
}

void Button3D::LateUpdate() {
    if (active && buttonRB->transform.LocalPosition().y < SwitchHeight) Press();
}

void Button3D::Press() {
    // Cleared first, so that LateUpdate does not press the button again in the next frame.
    active = false;
    SoundManager::PlayFX(SoundFX::BUTTON_PRESSED, 1.f);
    buttonRB->Stop();
    // A kinematic cap no longer yields to the spring or to a balloon, so it stays where the next
    // line puts it.
    buttonRB->SetType(BodyType::Kinematic);
    buttonRB->transform.SetLocalPosition2D({0, MinHeight});
    lamp->SetActive(true);
    Framework::Events().button3DEvent.Raise(buttonID, true);
    if (signalHub) signalHub->Get<Button3DPressed>().Dispatch();
    StartRoutine(RollHaptics());
}

Routine Button3D::RollHaptics() {
    HapticHelper::MediumImpact();
    static constexpr void (*Roll[])() = {HapticHelper::HeavyImpact, HapticHelper::MediumImpact,
                                         HapticHelper::LightImpact};
    for (const auto impact : Roll) {
        // Three gaps of 1/30 second spread the four impacts over a tenth of a second.
        co_await RealSeconds(HapticGap);
        impact();
    }
}

}  // namespace Gonflo
