/*
 * Puts together cups, bars and thorns, with the look kept apart from what collides: rods are solid
 * but unseen, and the sprites only show. `AddRod` is the part that `BuildCup` uses three times
 * before it adds the trigger. `AddThorns` adds no collider and leaves that to its caller.
 */
#include "minigames/base/drop_pieces.h"

#include "engine/physics/colliders.h"
#include "engine/render/render.h"
#include "gameplay/obstacles/piece_art.h"
#include "startup/config/constants.h"

using namespace Engine;

namespace Gonflo::DropPieces {
namespace {

constexpr float CupWall = 0.14f;
/// How much narrower its foot is than its mouth; the pictures are drawn to match.
constexpr float CupTaper = 0.76f;
/// The share of its height, from the foot, in which a ball counts as caught.
constexpr float CatchDepth = 0.5f;
constexpr Vec2 Thorn{0.5f, 0.42f};
constexpr float ThornReach = 0.1f;

}  // namespace

void AddRod(Object& parent, Vec2 from, Vec2 to, float thickness) {
    Object& rod = parent.AddChild("Rod");
    rod.SetLayer(LayersInt::WALL);
    rod.transform.SetLocalPosition2D((from + to) / 2.f);
    rod.transform.SetLocalAngle(HeadingOf(to - from));
    // The rounded ends count as part of the length, hence the added thickness: points 1 apart at
    // 0.14 thick give 1.14, with the end caps centred on the two points.
    rod.Add<CapsuleCollider2D>(Vec2(glm::distance(from, to) + thickness, thickness));
}

void BuildCup(Object& root, Vec2 size, Color color) {
    // These are the centre lines of the rods. A cup of {2, 2} has its lip at (1, 1.86) and its
    // heel at (0.76, 0.07), so the underside of its floor lies at 0.
    const Vec2 lip{size.x / 2, size.y - CupWall};
    const Vec2 heel{lip.x * CupTaper, CupWall / 2};
    const Vec2 mirror{-1, 1};
    AddRod(root, heel, lip, CupWall);
    AddRod(root, heel * mirror, lip * mirror, CupWall);
    AddRod(root, heel * mirror, heel, CupWall);

    root.SetLayer(LayersInt::SURFACE);
    // For {2, 2} this is 1.24 wide and 0.86 high, from 0.14 up to 1, which is half the cup. Its
    // width is taken at the narrow foot, so it stays clear of the slanted sides.
    auto& inside = root.Add<BoxCollider2D>(Vec2(2 * (heel.x - CupWall), size.y * CatchDepth - CupWall));
    inside.SetOffset({0, CupWall + inside.Size().y / 2});
    inside.SetTrigger(true);

    const Vec2 middle{0, size.y / 2};
    SpriteRenderer& body = PieceArt::AddSprite(root, "minigames/cup", size, middle);
    body.color = color;
    body.castShadows = true;
    PieceArt::AddSprite(root, "minigames/cup_shine", size, middle, PieceArt::PieceOrder + 1);
}

Object& AddThorns(Object& parent) {
    PieceArt::AddSprite(parent, "minigames/thorn", {RoomLayout::InnerWidth, Thorn.y},
                        {0, RoomLayout::FloorY + Thorn.y / 2}, PieceArt::DecalOrder)
        .tileSize = Thorn;
    Object& zone = parent.AddChild("Destroyer");
    // Places the zone by its upper edge: the centre lies half its height lower, so the top is 0.1
    // above the floor, inside the picture of the thorns and below the feet of the cups.
    zone.transform.SetLocalPosition2D({0, RoomLayout::FloorY + ThornReach - ThornZoneSize.y / 2});
    return zone;
}

}  // namespace Gonflo::DropPieces
