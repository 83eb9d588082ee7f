/*
 * Builds gates with lamps for the buttons they wait for, and opens them when the last of those is
 * pressed. Each press arrives through the global button event, whitens the lamps of its id and
 * strikes that id from `awaited`; an empty list leads to Open. A sliding gate moves two child
 * leaves to marks placed at build time, while a swinging one turns its own object.
 */
#include "gameplay/obstacles/doors/button_3d_door.h"

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/clip_area.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"
#include "framework/events/game_events.h"
#include "gameplay/flow/room/level.h"
#include "gameplay/obstacles/doors/button_3d.h"
#include "gameplay/obstacles/piece_art.h"
#include "gameplay/rooms/room_layout.h"
#include "gameplay/surfaces/wall.h"
#include "startup/config/constants.h"

using namespace Engine;

namespace Gonflo {
namespace {

using namespace PieceArt;

constexpr float Thickness = 0.55f;
constexpr Vec2 PostSize{0.6f, 0.95f};
constexpr float LampSpacing = 0.5f;

/// A leaf that reaches `length` to one side of its object.
void DressLeaf(Object& leaf, float length, int id) {
    // The sign of `length` gives the side. For a gate 4 wide the left leaf gets -2, which makes a
    // slab 2 long with its centre at -1.
    const Vec2 size(std::abs(length), Thickness);
    leaf.Add<Wall>();
    leaf.Add<Rigidbody2D>(BodyType::Kinematic);
    Object& slab = AddSlab(leaf, size, ToneOf(Button3D::ColorOf(id)));
    slab.transform.SetLocalPosition2D({length / 2, 0});
    slab.Add<BoxCollider2D>(size).SetMaterial({.friction = 0});
    AddSprite(slab, "pieces/stripes", size - Vec2(0.4f, 0.14f), {0, 0.04f}, PieceOrder + 2).tileSize = {
        0.7f, Thickness - 0.14f};
}

}  // namespace

Button3DDoor& Button3DDoor::BuildSliding(Object& root, const std::vector<int>& doorID, float width, Vec2 leftOpen,
                                         Vec2 rightOpen) {
    root.SetLayer(LayersInt::WALL);
    auto& door = root.Add<Button3DDoor>();
    for (const float side : {-1.f, 1.f}) {
        const bool left = side < 0;
        Object& leaf = root.AddChild(left ? "LeftLeaf" : "RightLeaf");
        // Each leaf takes the colour of one end of the list: ids 0 and 1 give a green left and a
        // blue right, a single id colours both alike. The list must not be empty.
        DressLeaf(leaf, side * width / 2, left ? doorID.front() : doorID.back());
        Object& mark = root.AddChild(left ? "LeftOpen" : "RightOpen");
        // The mark is a child of the gate, and Open reads its world position when the leaves
        // start, so the open places follow the gate if it has moved since.
        mark.transform.SetLocalPosition2D(left ? leftOpen : rightOpen);
        (left ? door.leftDoor : door.rightDoor) = leaf;
        (left ? door.leftOpenPos : door.rightOpenPos) = mark;
        Object& post = AddSlab(root, PostSize, Theme::Tone::Grey, PieceOrder + 3);
        // Sets the post's outer edge flush with the end of the gate: at width 4 its centre is at
        // 1.7 and its edge at 2.
        post.transform.SetLocalPosition2D({side * (width - PostSize.x / 2) / 2, 0});
        // Both posts carry the full row, so each id is in `awaited` twice. That is why it is a
        // multimap.
        door.AddLamps(post, doorID, {0, 0.05f});
    }
    return door;
}

Button3DDoor& Button3DDoor::BuildSwinging(Object& root, const std::vector<int>& doorID, float length,
                                          float rotationAngle) {
    root.SetLayer(LayersInt::WALL);
    auto& door = root.Add<Button3DDoor>();
    door.rotationAngle = rotationAngle;
    // The leaf is dressed on the root itself, so that turning the root's transform swings it,
    // along with its bolt and lamps.
    DressLeaf(root, length, doorID.front());
    AddSprite(root, "pieces/bolt", Vec2(0.9f), {}, PieceOrder + 3);
    door.AddLamps(root, doorID, {length - 0.5f, 0});
    return door;
}

void Button3DDoor::AddLamps(Object& parent, const std::vector<int>& doorID, Vec2 at) {
    // One or two lamps are 0.375 each. From three on they shrink so that the row stays 0.7 tall,
    // as with four of 0.175, and fits on a post.
    const float size = LampSpacing * (doorID.size() > 2 ? 1.4f / float(doorID.size()) : 0.75f);
    // Steps down to the lowest lamp, so that the row is centred on `at`: two lamps sit 0.1875
    // below and above it.
    at.y -= size * float(doorID.size() - 1) / 2;
    for (const int id : doorID) {
        const BoxStyle dark{Theme::Palette::Ink, BoxStyle::Round, size / 4, Button3D::ColorOf(id)};
        awaited.emplace(id, AddShape(parent, Vec2(size), dark, at, PieceOrder + 6));
        at.y += size;
    }
}

void Button3DDoor::Awake() {
    Framework::Events().button3DEvent.Listen(*this, &Button3DDoor::OnButtonPress);
    // A leaf that slides into a wall goes out of sight there.
    if (Level* room = object.GetInParents<Level>())
        for (Object* leaf : {leftDoor.Get(), rightDoor.Get()})
            if (leaf)
                for (Renderer* renderer : leaf->GetAllInChildren<Renderer>()) {
                    ClipArea& clip = renderer->object.GetOrAdd<ClipArea>();
                    // The rectangle is measured in the room's space, so it stays put while the
                    // leaf slides through it.
                    clip.space = room->object;
                    clip.rect = {{-RoomLayout::HalfWidth, -RoomLayout::Height},
                                 {RoomLayout::HalfWidth, RoomLayout::Height}};
                }
}

void Button3DDoor::OnButtonPress(int id, bool) {
    const Level* room = object.GetInParents<Level>();
    // The event carries an id but no room, so a gate in a room that is not yet active lets the
    // press pass and keeps no record of it.
    if (opened || (room && !room->activated)) return;
    for (const auto& [lampID, lamp] : awaited)
        if (lampID == id) lamp->style.fill = Color::White;
    // Erasing by key drops the lamps of this id on both posts at once. Other ids keep the list
    // from being empty, and a repeated press finds nothing to erase.
    awaited.erase(id);
    if (awaited.empty()) Open();
}

void Button3DDoor::Open() {
    // Set before the delay and the movement, so it means that opening has begun, not that the way
    // is clear.
    opened = true;
    const auto pace = [this](Tween tween) { tween.SetEase(Ease::Linear).SetDelay(waitBeforeOpeningDoor); };
    // A nonzero angle marks the swinging kind, which has no separate leaves and is done here.
    if (rotationAngle != 0) return pace(Tweens::LocalRotate(transform, {0, 0, rotationAngle}, speed));
    // The leaves stay as solid as they were: where they go is the room's to choose, into a wall or a ledge.
    if (leftDoor && leftOpenPos) pace(Tweens::Move(leftDoor->transform, leftOpenPos->transform.Position(), speed));
    if (rightDoor && rightOpenPos) pace(Tweens::Move(rightDoor->transform, rightOpenPos->transform.Position(), speed));
}

}  // namespace Gonflo
