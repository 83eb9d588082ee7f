/*
 * Builds a board of the pin game from JSON and adds the pins that are won in play. `Build` goes
 * from the tube to the hub to the wheels, and each wheel brings its own turning component,
 * material, pins and burrs. The order of `tweenList` has a meaning: its first wheel takes the
 * inner orbit, the dial and the pins from `AddPin`, which therefore needs a board that has been
 * built. The turning and fading themselves are left to `TweenRotationQZ`.
 */
#include "minigames/qz/qz_portion.h"

#include "engine/physics/colliders.h"
#include "engine/render/render.h"
#include "engine/tween/tweens.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/obstacles/piece_art.h"
#include "gameplay/rooms/piece_fields.h"
#include "minigames/qz/balloon_qz.h"
#include "minigames/qz/balloon_qz_center.h"
#include "minigames/qz/tween_rotation_qz.h"
#include "startup/config/constants.h"
#include "startup/config/global_variables.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float HubDiameter = 2.2f;
constexpr Vec2 Stick{QZPortion::PinLength, 0.08f};
/// Behind the hub and the head.
constexpr float StickZ = 0.05f;
/// Burrs that do not ride among the pins go round outside them.
constexpr float OuterOrbit = 3.75f;
// A new pin springs from this scale to its full one: shorter along the stick, thicker across it.
constexpr Vec3 NewPinScale{0.8f, 1.2f, 1};
constexpr float NewPinSeconds = 0.25f;

constexpr Color Teal = Color::Hex(0x1596a8);
/// Long enough to leave the tallest screen.
constexpr Vec2 Tube{1.06f, 14};
constexpr float DialMargin = 0.5f;

/// It points along its x axis. Returns its head.
BalloonQZCenter& BuildPin(Object& root, const TweenRotationQZ& wheel) {
    root.SetLayer(LayersInt::ENEMY);
    Object& stick = root.AddChild("Stick");
    stick.transform.SetLocalPosition({Stick.x / 2, 0, StickZ});
    stick.transform.SetLocalScale({Stick, 1});
    stick.Add<BoxCollider2D>().SetTrigger(true);
    stick.Add<MeshRenderer>(Primitives::Quad(), wheel.PinMaterial());

    Object& head = root.AddChild("Head");
    head.transform.SetLocalPosition2D({Stick.x, 0});
    auto& ball = BalloonQZCenter::Build(head, wheel.PinMaterial(), BalloonQZ::Diameter, BalloonQZ::Diameter / 2);
    // This covers the head's renderers too, so it has to follow the building of both parts. A
    // shadow would show where a faded pin is.
    for (auto* renderer : root.GetAllInChildren<MeshRenderer>()) renderer->castShadows = !wheel.Fades();
    return ball;
}

/// It shows how the wheel turns, even when that has no pin to be seen.
void AddDial(Object& wheel) {
    PieceArt::AddSprite(wheel, "minigames/qz/dial", Vec2(2 * (QZPortion::PinLength + DialMargin)), {},
                        PieceArt::DecalOrder)
        .transform.Translate({0, 0, 2 * StickZ});
}

void AddTube(Object& parent) {
    const BoxStyle glass{
        .fill = Color::White.WithAlpha(0.7f), .radius = BoxStyle::Round, .borderWidth = 0.07f, .borderColor = Teal};
    // Half of 1.06 - 14 is -6.47, which puts the tube's middle at y = -9.67 and its upper end at
    // -2.67. That is half a tube's width above the ball's place, so the round end is centred on
    // the ball.
    PieceArt::AddShape(parent, Tube, glass, QZPortion::PlayerBallPos + Vec2(0, (Tube.x - Tube.y) / 2))
        .transform.Translate({0, 0, StickZ});
    PieceArt::AddSprite(parent, "minigames/qz/nozzle", Vec2(1.7f), QZPortion::PlayerBallPos, PieceArt::PieceOrder + 1)
        .castShadows = true;
}

}  // namespace

QZPortion& QZPortion::Build(Object& root, const Json& board) {
    auto& portion = root.Add<QZPortion>();
    portion.nbPlayerBalloons = Pieces::Positive(board, "balls", portion.nbPlayerBalloons);
    AddTube(root);

    Object& hub = root.AddChild("Hub");
    hub.SetLayer(LayersInt::BALLOON);
    hub.transform.SetLocalPosition2D(HubAt);
    // The last argument is how far the near edge of a ball is from the hub's middle when the
    // ball's own middle is at `PinLength`.
    portion.balloonCenter =
        BalloonQZCenter::Build(hub, Random::Shared().Pick(GlobalVariables::Instance().balloonMaterials), HubDiameter,
                               PinLength - BalloonQZ::Diameter / 2);
    portion.balloonCenter->SetNumber(portion.nbPlayerBalloons);

    for (const Json& entry : board["wheels"].Items()) portion.AddWheel(entry);
    // The dial below needs a first wheel, so an empty list is refused here.
    if (portion.tweenList.empty()) board["wheels"].Fail("must not be empty");
    AddDial(portion.tweenList.front()->object);
    return portion;
}

void QZPortion::AddWheel(const Json& entry) {
    entry.AllowOnly({"turns", "fades", "pins", "burrs"});
    // This is read before the wheel joins the list, or the first would pass for a later one. Burrs
    // go at 2.8 on the first wheel and at 3.75 on the others.
    const float orbit = tweenList.empty() ? PinLength : OuterOrbit;
    Object& root = object.AddChild("Wheel");
    root.transform.SetLocalPosition2D(HubAt);
    const TweenRotationQZ& wheel = *tweenList.emplace_back(TweenRotationQZ::Build(root, entry));

    for (const float angle : entry.Get("pins", std::vector<float>())) {
        Object& pin = root.AddChild("Pin");
        pin.transform.SetLocalAngle(angle);
        BuildPin(pin, wheel);
    }
    for (const float angle : entry.Get("burrs", std::vector<float>())) {
        Object& burr = root.AddChild("Burr");
        burr.SetLayer(LayersInt::BALLOON);
        burr.transform.SetLocalPosition2D(DirectionAt(angle) * orbit);
        BalloonQZCenter::BuildEnemy(burr);
    }
}

void QZPortion::AddPin(int number) {
    const TweenRotationQZ& wheel = *tweenList.front();
    BalloonQZCenter& head = Instantiate("Pin", &wheel.object, [&](Object& pin) -> BalloonQZCenter& {
        // A world angle, straight down from the hub to the tube, whatever angle the wheel has
        // reached. On a wheel at 30 degrees the pin's local angle becomes -120, and from then on
        // it turns with the wheel.
        pin.transform.SetEulerAngles({0, 0, -90});
        Tweens::Scale(pin.transform, NewPinScale, NewPinSeconds).From().SetEase(Ease::OutElastic);
        return BuildPin(pin, wheel);
    });
    // A number would give a faded pin away.
    if (!wheel.Fades()) head.SetNumber(number);
    head.Play(BalloonClips::TapReaction);
}

}  // namespace Gonflo
