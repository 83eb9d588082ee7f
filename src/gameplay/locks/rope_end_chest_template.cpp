#include "engine/physics/colliders.h"
#include "engine/ui/layout_check.h"
#include "gameplay/locks/rope_end_chest.h"
#include "gameplay/locks/ropes/rope_template.h"
#include "gameplay/obstacles/box.h"
#include "gameplay/obstacles/collectible_star.h"
#include "gameplay/obstacles/piece_art.h"
#include "startup/config/constants.h"

using namespace Engine;

namespace Gonflo {
namespace {

using namespace PieceArt;

constexpr float ShelfThickness = 0.7f;
constexpr Vec2 TrunkSize{4.6f, 2.3f};
constexpr Vec2 LidSize{4.8f, 1.9f};
constexpr Vec2 GaugeSize{0.62f, 3.2f};
constexpr float GaugeRim = 0.1f;
constexpr Color WoodOutline = Color::Hex(0x65321a);

/// The lid is two flat pictures. Half-way through its swing the inside takes over from the outside.
class ChestLid : public Component {
public:
    Ref<Object> outside;
    Ref<Object> inside;
    Ref<Object> treasure;

private:
    void LateUpdate() override {
        const bool isOpen = (transform.LocalRotation() * Axis::Up).y < 0.5f;
        outside->SetActive(!isOpen);
        inside->SetActive(isOpen);
        if (isOpen) treasure->SetActive(true);
    }
};

/// The treasure's glow reaches far past the chest, so it lies beside the chest's `look` rather than in it.
Object& AddLid(Object& chest, Object& look) {
    const Vec2 hinge(0, TrunkSize.y - 0.2f);
    Object& treasure = chest.AddChild("Treasure");
    treasure.transform.SetLocalPosition2D(hinge);
    treasure.SetActive(false);
    AddSprite(treasure, "effects/glow", Vec2(9), {0, 0.5f}, LockOrder - 4).color = Theme::Palette::Yellow;
    AddSprite(treasure, "locks/chest_gold", {4.1f, 1.3f}, {0, 0.5f}, LockOrder - 1);
    AddSparkles(treasure).SetActive(true);

    Object& root = look.AddChild("Lid");
    root.transform.SetLocalPosition2D(hinge);
    auto& lid = root.Add<ChestLid>();
    lid.treasure = treasure;
    SpriteRenderer& outside = AddSprite(root, "locks/chest_lid", LidSize, {}, LockOrder + 1);
    SpriteRenderer& inside = AddSprite(root, "locks/chest_lid_open", {LidSize.x, 2.3f}, {}, LockOrder - 2);
    outside.pivot = inside.pivot = {0.5f, 0};
    inside.transform.SetLocalEuler({-120, 0, 0});
    inside.object.SetActive(false);
    lid.outside = outside.object;
    lid.inside = inside.object;
    return root;
}

/// A glass tube on the shelf. Returns its filling, which grows from the bottom.
Object& AddGauge(Object& shelf, float x) {
    const float bottom = ShelfThickness / 2 + 0.1f;
    const BoxStyle glass{Theme::Palette::Shade, 2 * GaugeRim, GaugeRim, Color::White};
    AddShape(shelf, GaugeSize + 2 * GaugeRim, glass, {x, bottom + GaugeSize.y / 2}, PieceOrder - 3).castShadows = true;
    AddSprite(shelf, "icons/key", Vec2(1.15f), {x, bottom + GaugeSize.y + 0.3f});

    Object& filling = shelf.AddChild("Gauge");
    filling.transform.SetLocalPosition2D({x, bottom});
    const Theme::Tone& tone = Theme::Tone::Green;
    AddShape(filling, GaugeSize, {{tone.top, tone.bottom}, GaugeRim}, {0, GaugeSize.y / 2}, PieceOrder - 2);
    return filling;
}

}  // namespace

RopeEndChest& RopeEndChest::Build(Object& root, int value, int coins, float width) {
    root.SetLayer(LayersInt::ROPE_BAR);
    auto& chest = root.Add<RopeEndChest>();
    chest.eRopeType = ERopeType::CHEST;
    chest.value = value;
    chest.isMainRope = chest.checkInsidePolygon = false;

    chest.wall = root.AddChild("Shelf");
    // It reaches well above what is seen, so that a crowd of balloons cannot squeeze one through.
    chest.wall->Add<BoxCollider2D>(Vec2(width, ShelfThickness + 2)).SetOffset({0, 1});
    AddSlab(*chest.wall, {width, ShelfThickness}, Theme::Tone::Gold);
    chest.gaugeParent = AddGauge(*chest.wall, TrunkSize.x / 2 + 1);
    chest.boxes = Box::BuildRubble(root, {width, ShelfThickness}, Theme::Tone::Gold);

    chest.chest2D = root.AddChild("Chest");
    Object& picture = *chest.chest2D;
    picture.transform.SetLocalPosition({0, ShelfThickness / 2 - 0.1f, FrontZ});
    Object& look = picture.AddChild("Look");
    // The pills keep clear of the chest and the count on it. The camera trails the balloons into it, and shows it cut
    // by the top of the screen as they rise from far below.
    look.Add<LaidOutFace>().what = "the chest";
    look.Add<DeclaredOverlap>().amongTheScene = true;
    AddSprite(look, "locks/chest_trunk", TrunkSize, {0, TrunkSize.y / 2}, LockOrder).castShadows = true;
    chest.topChest3D = AddLid(picture, look);
    SetCountText(chest, AddNumber(look, {2.3f, 0.95f}, WoodOutline, {0, 0.92f}));

    Object& reward = root.AddChild("Reward");
    reward.transform.SetLocalPosition2D({0, TrunkSize.y + LidSize.y + 1.1f});
    chest.collectibleStar = CollectibleStar::Build(reward, coins, true);
    return chest;
}

}  // namespace Gonflo
