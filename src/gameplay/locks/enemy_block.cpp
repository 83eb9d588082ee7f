/*
 * Builds a numbered block, counts it down while it is active, and shrinks it away when it breaks.
 * Awake leaves it inactive, so Update does nothing until the flag is raised.
 */
#include "gameplay/locks/enemy_block.h"

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tween/tweens.h"
#include "framework/haptics/haptic_helper.h"
#include "gameplay/locks/ropes/rope_template.h"
#include "gameplay/obstacles/piece_art.h"
#include "startup/config/constants.h"

using namespace Engine;

namespace Gonflo {

EnemyBlock& EnemyBlock::Build(Object& root, int value, Vec2 size) {
    root.SetLayer(LayersInt::ROPE_BAR);
    auto& block = root.Add<EnemyBlock>();
    block.eRopeType = ERopeType::ENEMY_BLOCK;
    block.value = value;
    block.isMainRope = block.checkInsidePolygon = false;
    // Kinematic, so balloons cannot push it and gravity does not pull it; it goes where code moves
    // it.
    root.Add<Rigidbody2D>(BodyType::Kinematic);
    root.Add<BoxCollider2D>(size);

    const Theme::Tone& tone = Theme::Tone::Purple;
    // The face and number follow the shorter side, so a long block does not stretch them: 3 by 1.6
    // gets the same scowl as 1.6 by 1.6.
    const float side = std::min(size.x, size.y);
    PieceArt::AddSlab(root, size, tone);
    PieceArt::AddSprite(root, "pieces/scowl", Vec2(0.66f, 0.36f) * side, {0, 0.22f * side}, PieceArt::PieceOrder + 3);
    SetCountText(block, PieceArt::AddNumber(root, {size.x * 0.85f, side * 0.44f}, tone.lip, {0, -0.17f * side}));
    return block;
}

void EnemyBlock::Awake() {
    RopeBase::Awake();
    active = false;
}

void EnemyBlock::Start() {
    StartShortly();
}

void EnemyBlock::Update() {
    if (active) TickDown(CountSpeed * speedCoef);
}

Collider2D* EnemyBlock::GetCollider2D() {
    if (!collider2D) collider2D = object.GetInChildren<Collider2D>();
    return collider2D;
}

Renderer* EnemyBlock::GetRenderer() {
    if (!renderer) renderer = object.GetInChildren<Renderer>();
    return renderer;
}

void EnemyBlock::Move(Vec3 offset) {
    // The offset is per second: 2 units over a frame of 0.02 s moves it 0.04.
    transform.Translate(offset * Time::Delta());
}

void EnemyBlock::BreakRope() {
    if (std::exchange(opened, true)) return;
    // Stops Update from counting on during the 0.15 s in which the block is still there,
    // shrinking.
    active = false;
    HapticHelper::MediumImpact();
    Tweens::Scale(transform, 0.1f, 0.15f).SetEase(Ease::InQuad).OnComplete(*this, [this] { object.SetActive(false); });
}

}  // namespace Gonflo
