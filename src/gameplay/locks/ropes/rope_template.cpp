#include "gameplay/locks/ropes/rope_template.h"

#include "engine/physics/joints.h"
#include "engine/physics/rigidbody_2d.h"
#include "gameplay/locks/lock_in_game.h"
#include "gameplay/locks/rope_base.h"
#include "gameplay/locks/ropes/rope_part.h"
#include "gameplay/obstacles/piece_art.h"
#include "startup/config/constants.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr int LinksPerSide = 5;
/// How far the middle hangs at rest, and so about how far balloons can lift it.
constexpr float Sag = 0.3f;
/// The ends are tied this far into the walls.
constexpr float Overlap = 0.12f;
constexpr float PadlockHalfWidth = LockInGame::BodySize.x / 2;

/// The point of the hanging rope that lies `link` links from the wall on that side (-1 or 1).
Vec2 RopePoint(const RopeSpan& span, float side, int link) {
    const float reach = span.halfWidth + Overlap;
    const float x = Lerp(reach, PadlockHalfWidth, float(link) / LinksPerSide);
    return {side * x, span.height - Sag * (1 - x * x / (reach * reach))};
}

Object& AddPoint(Object& parent, const char* name, Vec2 at) {
    Object& point = parent.AddChild(name);
    point.transform.SetLocalPosition2D(at);
    return point;
}

HingeJoint2D& Tie(Object& link, Vec2 anchor, Rigidbody2D& to) {
    auto& joint = link.Add<HingeJoint2D>();
    joint.anchor = anchor;
    joint.connectedBody = to;
    return joint;
}

/// Keeps `at` on the middle no farther from the knot than the rope between them is long. Balloons pressing up on it
/// would otherwise stretch the hinges of each half, and lift the padlock above the room.
TetherJoint2D& Leash(Object& middle, Vec2 at, Rigidbody2D& knot, float length) {
    auto& tether = middle.Add<TetherJoint2D>();
    tether.anchor = at;
    tether.connectedBody = knot;
    tether.length = length;
    return tether;
}

/// How long the rope is from the knot on either side to the padlock.
float HalfRopeLength(const RopeSpan& span) {
    float length = 0;
    for (int i = 0; i < LinksPerSide; ++i) length += glm::distance(RopePoint(span, 1, i), RopePoint(span, 1, i + 1));
    return length;
}

/// The knot at the wall, and then the links towards the padlock.
std::vector<Ref<Object>> StringHalf(Object& root, const RopeSpan& span, float side) {
    Object& knot = AddPoint(root, "Knot", RopePoint(span, side, 0));
    knot.Add<Rigidbody2D>(BodyType::Kinematic);
    PieceArt::AddSprite(knot, "locks/knot", Vec2(0.66f), {}, PieceArt::PieceOrder + 1).castShadows = true;

    std::vector<Ref<Object>> half{knot};
    for (int i = 0; i < LinksPerSide; ++i) {
        const Vec2 outer = RopePoint(span, side, i);
        const Vec2 inner = RopePoint(span, side, i + 1);
        Object& link = root.AddChild("Link");
        // Every link points to the right, so that the twist runs the same way all along.
        RopePart::Build(link, side < 0 ? outer : inner, side < 0 ? inner : outer);
        Tie(link, {side * glm::distance(outer, inner) / 2, 0}, half.back()->Require<Rigidbody2D>());
        half.emplace_back(link);
    }
    return half;
}

}  // namespace

void StringRope(RopeBase& lock, const RopeSpan& span) {
    Object& root = lock.object;
    root.SetLayer(LayersInt::ROPE);
    std::vector<Ref<Object>> points = StringHalf(root, span, -1);
    const std::vector<Ref<Object>> right = StringHalf(root, span, 1);

    Object& middle = root.AddChild("Middle");
    RopePart& carrier = RopePart::Build(middle, RopePoint(span, -1, LinksPerSide), RopePoint(span, 1, LinksPerSide));
    carrier.rb->SetConstraints({.freezeRotation = true});
    carrier.renderer->SetEnabled(false);
    const float halfLength = HalfRopeLength(span);
    lock.joints = {Tie(middle, {-PadlockHalfWidth, 0}, points.back()->Require<Rigidbody2D>()),
                   Tie(middle, {PadlockHalfWidth, 0}, right.back()->Require<Rigidbody2D>()),
                   Leash(middle, {-PadlockHalfWidth, 0}, points.front()->Require<Rigidbody2D>(), halfLength),
                   Leash(middle, {PadlockHalfWidth, 0}, right.front()->Require<Rigidbody2D>(), halfLength)};
    lock.lockInGame = LockInGame::Build(middle.AddChild("Padlock"));
    SetCountText(lock, *lock.lockInGame->text);

    points.emplace_back(middle);
    points.insert(points.end(), right.rbegin(), right.rend());
    OutlineRoom(lock, std::move(points), span);
}

void OutlineRoom(RopeBase& lock, std::vector<Ref<Object>> top, const RopeSpan& span) {
    lock.ropePoints = std::move(top);
    lock.levelBottomRight = AddPoint(lock.object, "BottomRight", {span.halfWidth, span.floor});
    lock.levelBottomLeft = AddPoint(lock.object, "BottomLeft", {-span.halfWidth, span.floor});
}

void SetCountText(RopeBase& lock, WorldText& text) {
    lock.text = text;
    lock.normalTextColor = Color::White;
    lock.decreaseTextColor = Color::Hex(0xfff3a8);
}

SpriteRenderer& AddPadlockEmblem(RopeBase& lock, const char* art) {
    lock.text->transform.SetLocalPosition2D({0.42f, 0.07f});
    lock.text->FitInto({1, 0});
    return PieceArt::AddSprite(*lock.lockInGame->body, art, Vec2(0.9f), {-0.5f, 0.07f}, PieceArt::LockOrder + 2);
}

}  // namespace Gonflo
