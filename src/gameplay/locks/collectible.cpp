/*
 * Builds a numbered key and takes it out of play when it breaks. The count and the draining come
 * from RopeBase, which Build sets up with a value, a speed and a rope type.
 */
#include "gameplay/locks/collectible.h"

#include "engine/physics/colliders.h"
#include "gameplay/balloons/qz_pool_manager.h"
#include "gameplay/locks/ropes/rope_template.h"
#include "gameplay/obstacles/piece_art.h"
#include "startup/config/constants.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float Radius = 0.85f;
constexpr int Drain = 4;

}  // namespace

Collectible& Collectible::Build(Object& root, int value) {
    root.SetLayer(LayersInt::ROPE_BAR);
    auto& key = root.Add<Collectible>();
    // Balloons drain into it without a pause, as into the chest, so that one that rolls off has still paid.
    key.eRopeType = ERopeType::CHEST;
    key.value = value;
    key.decreaseSpeed = Drain;
    key.isMainRope = key.checkInsidePolygon = false;
    root.Add<CircleCollider2D>(Radius);
    // The picture is 1.785 wide against a collider 1.7 across, so it reaches slightly past the
    // edge that balloons touch.
    PieceArt::AddSprite(root, "locks/key_token", Vec2(2.1f * Radius)).castShadows = true;
    SetCountText(key, PieceArt::AddNumber(root, {1.15f, 0.66f}, LockMaterial::Gold.textOutline, {0, -0.27f}));
    return key;
}

void Collectible::Start() {
    StartShortly();
}

void Collectible::BreakRope() {
    // Only the first break shows the particle. The object is hidden, not destroyed, so IsCollected
    // can still be asked.
    if (std::exchange(isCollected, true)) return;
    QZPoolManager::Instance().SpawnHitParticle(transform.Position(), Theme::Palette::Yellow);
    object.SetActive(false);
}

}  // namespace Gonflo
