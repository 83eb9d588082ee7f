/*
 * Builds the hazards, ledges, walls and pictures that climbing levels are made of. The builders
 * that take an entry read a piece's fields from the level data, while the others get their sizes
 * from game code. Layers decide what a collider means: hazards go on ENEMY, which pops a balloon,
 * and ledges and walls on WALL, which the balloon's ground test and the drag marker's sweep look
 * for. The finish, the ground and the scenery are pictures without colliders.
 */
#include "minigames/stacking/climb_pieces.h"

#include "engine/physics/colliders.h"
#include "gameplay/obstacles/path_object.h"
#include "gameplay/obstacles/piece_art.h"
#include "gameplay/rooms/piece_fields.h"
#include "gameplay/rooms/piece_kinds.h"
#include "gameplay/rooms/room_layout.h"
#include "minigames/stacking/patrol.h"
#include "startup/config/constants.h"
#include "theme/palette.h"

using namespace Engine;

namespace Gonflo::ClimbPieces {
namespace {

using namespace PieceArt;

constexpr float SpikeSize = 0.5f;
/// The tips and the ends of a row of spikes are forgiven by this much.
constexpr float SpikeMercy = 0.14f;
constexpr float SpineThickness = 0.34f;
constexpr float WallThickness = 0.45f;
/// Thicker than they look, outwards, so that nothing is pushed through.
constexpr float WallSolidDepth = 2;
constexpr float BeyondScreen = 30;
constexpr int SceneryOrder = RoomLayout::BackdropOrder + 10;

// The rail hangs from the blade's parent, so it stays put while the blade moves. It runs from the
// blade's place at the time of the call, and its extra 0.2 lets the round ends reach past both end
// points: a travel of {3, 4} gives a rail 5.2 long.
void AddRail(Object& blade, Vec2 travel) {
    const Vec2 size(glm::length(travel) + 0.2f, 0.2f);
    const Vec2 middle = Vec2(blade.transform.LocalPosition()) + travel / 2.f;
    AddShape(*blade.Parent(), size, {Theme::Palette::Ink.WithAlpha(0.3f), BoxStyle::Round}, middle, DecalOrder)
        .transform.SetLocalAngle(HeadingOf(travel));
}

// `base` is the distance from the piece's origin to the foot of the spikes, and `side` is 1 for up
// or -1 for down.
void AddSpikeRow(Object& piece, float length, float base, float side) {
    const Vec2 middle(0, side * (base + SpikeSize / 2));
    SpriteRenderer& row = AddSprite(piece, "minigames/stacking/spike", {length, SpikeSize}, middle, PieceOrder - 1);
    // Fits a whole number of spikes by changing their width a little. A length of 1.8 gives 4
    // spikes, each 0.45 wide; a length of 0.2 would round to none, so at least one is kept.
    row.tileSize = {length / std::max(std::round(length / SpikeSize), 1.f), SpikeSize};
    if (side < 0) row.transform.SetLocalAngle(180);
}

}  // namespace

void BuildBlade(Object& piece, const Json& entry) {
    Pieces::AllowFields(entry, {"radius", "travel", "seconds"});
    Saw::Build(piece, Pieces::Positive(entry, "radius", 0.55f));
    piece.SetLayer(LayersInt::ENEMY);
    // Without a travel the blade stands still, and its seconds are not read.
    if (const Json* travel = entry.Find("travel")) {
        piece.Add<Patrol>(travel->As<Vec2>(), Pieces::Positive(entry, "seconds", 2.f));
        AddRail(piece, travel->As<Vec2>());
    }
}

void BuildSpikes(Object& piece, const Json& entry) {
    Pieces::AllowFields(entry, {"length", "twoSided"});
    const float length = Pieces::Positive<float>(entry, "length");
    const bool twoSided = entry.Get("twoSided", false);
    // Two-sided rows sit 0.04 inside the faces of the spine, so that no gap shows: 0.17 - 0.04 =
    // 0.13 from the middle.
    const float base = twoSided ? SpineThickness / 2 - 0.04f : 0;
    const float reach = base + SpikeSize - SpikeMercy;

    piece.SetLayer(LayersInt::ENEMY);
    // One box covers the whole piece. One-sided it reaches from 0 up to 0.36; two-sided it reaches
    // 0.49 each way, so it is 0.98 high and needs no offset.
    auto& collider = piece.Add<BoxCollider2D>(Vec2(length - SpikeMercy, twoSided ? 2 * reach : reach));
    collider.SetOffset({0, twoSided ? 0 : reach / 2});
    AddSpikeRow(piece, length, base, 1);
    if (!twoSided) return;
    AddSpikeRow(piece, length, base, -1);
    // The spine sticks out 0.08 beyond the spikes at either end.
    AddSlab(piece, {length + 0.16f, SpineThickness}, ToneOf(Theme::Palette::Red));
}

// Only marks the place. The win comes from the climber's height in ClimbingGame, not from touching
// this.
void BuildFinish(Object& piece, const Json& entry) {
    Pieces::AllowFields(entry, {"width"});
    const Vec2 size(Pieces::Positive(entry, "width", BeyondScreen), 1);
    AddSprite(piece, "minigames/stacking/finish", size, {}, DecalOrder).tileSize = {1, 1};
}

Collider2D& AddLedgeCollider(Object& piece, Vec2 size) {
    piece.SetLayer(LayersInt::WALL);
    auto& collider = piece.Add<BoxCollider2D>(size);
    // Lowers the box by half its height, so that its top lies at the piece's origin.
    collider.SetOffset({0, -size.y / 2});
    // Without friction a ledge does not hold back a body that is steered along it.
    collider.SetMaterial({.friction = 0});
    collider.SetOneWay(Vec2(0, 1));
    return collider;
}

// Each wall's inner face lies at `halfWidth` from the middle. With a bottom of -10 the walls are
// 260 high and centred at 120.
void AddShaft(Object& level, float halfWidth, float bottom, Color color, float bounciness) {
    const float height = Summit - bottom;
    const Theme::Tone tone = ToneOf(color);
    for (const float side : {-1.f, 1.f}) {
        Object& wall = level.AddChild("Wall");
        wall.SetLayer(LayersInt::WALL);
        wall.transform.SetLocalPosition2D({side * (halfWidth + WallThickness / 2), bottom + height / 2});
        auto& collider = wall.Add<BoxCollider2D>(Vec2(WallSolidDepth, height));
        // Shifts the thicker box outwards by 0.775, so that its inner face still matches the
        // picture's: 0.775 - 1 = -0.225, half the drawn thickness.
        collider.SetOffset({side * (WallSolidDepth - WallThickness) / 2, 0});
        collider.SetMaterial({.friction = 0, .bounciness = bounciness});
        AddShape(wall, {WallThickness, height}, {color, 0.2f, 0.06f, tone.lip}, {}, PieceOrder + 10).castShadows = true;
        AddShape(wall, {0.1f, height - 0.4f}, {tone.top, BoxStyle::Round}, {-0.06f, 0}, PieceOrder + 11);
    }
}

// Has no collider, so a game that needs a floor adds its own at the same height.
void AddGround(Object& level, float height, Color color) {
    constexpr float Depth = 14;
    constexpr float TurfDepth = 0.7f;
    constexpr Fill Soil{Color::Hex(0xb07a58), Color::Hex(0x6e4638)};
    Object& ground = level.AddChild("Ground");
    ground.transform.SetLocalPosition2D({0, height});
    // The soil starts 0.1 below the surface, behind the turf that covers the first 0.7.
    AddShape(ground, {BeyondScreen, Depth}, {Soil}, {0, -Depth / 2 - 0.1f}, PieceOrder + 20);
    for (const float side : {-1.f, 1.f})
        AddSprite(ground, "minigames/stacking/pebbles", {10, 0}, {side * 4.9f, -4.6f + side * 0.2f}, PieceOrder + 21);
    AddSlab(ground, {BeyondScreen, TurfDepth}, ToneOf(color), PieceOrder + 21)
        .transform.SetLocalPosition2D({0, -TurfDepth / 2});
}

void AddScenery(Object& level, const Scenery& scenery) {
    Object& layer = level.AddChild("Scenery");
    layer.transform.SetLocalPosition({0, 0, scenery.depth});
    // Its own generator, so that the look of a level has no say in its portions.
    Random random(std::uint64_t(scenery.spacing * 100));
    float side = 1;
    // The spacing must be above 0, or the loop would not end. From 0 in steps of 7 it places 36
    // copies, the last at 245, on alternate sides.
    for (float y = scenery.bottom; y < Summit; y += scenery.spacing, side = -side) {
        // A copy strays by at least a fifth of the spread: between 1.8 and 9 for a spread of 9.
        // With no spread the copies stay in the middle at full width.
        const float x = side * scenery.spread * random.Range(0.2f, 1.f);
        const float width = scenery.width * (scenery.spread > 0 ? random.Range(0.6f, 1.f) : 1);
        AddSprite(layer, scenery.art, {width, 0}, {x, y}, SceneryOrder).color = Color::White.WithAlpha(scenery.alpha);
    }
}

}  // namespace Gonflo::ClimbPieces
