/*
 * Pairs a one-way ledge with a drawn slab that can drop away and come back. Hide and Show switch
 * the collider at once, while the slab takes half a second to slide and fade, so what can be stood
 * on does not wait for the picture.
 */
#include "minigames/stacking/platform_fall.h"

#include "engine/physics/collider_2d.h"
#include "engine/tween/tweens.h"
#include "framework/audio/sound_fx.h"
#include "framework/audio/sound_manager.h"
#include "gameplay/obstacles/piece_art.h"
#include "minigames/stacking/climb_pieces.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float Drop = 2;
constexpr float MoveSeconds = 0.5f;
constexpr float EdgeWidth = 0.07f;

// Ends the running tweens first, so that a Show during a Hide does not fight it but carries on
// from where the slab is. The slab must outlive the tween, which holds a reference to it.
void Send(ShapeRenderer& slab, float y, float alpha, Ease ease) {
    Tweens::Kill(slab.object);
    Tweens::LocalMoveY(slab.transform, y, MoveSeconds).SetEase(ease);
    Tweens::Value(slab.object, slab.color.a, alpha, MoveSeconds, [&slab](float now) {
        slab.color.a = now;
    }).SetEase(ease);
}

}  // namespace

PlatformFall& PlatformFall::Build(Object& root, Vec2 size) {
    auto& platform = root.Add<PlatformFall>();
    platform.collider = ClimbPieces::AddLedgeCollider(root, size);
    // The slab's centre, half its height below the origin, which is the top.
    platform.restY = -size.y / 2;
    platform.renderer =
        PieceArt::AddShape(root, size, {Color::Clear, BoxStyle::Round, EdgeWidth, Color::White}, {0, platform.restY});
    return platform;
}

void PlatformFall::UpdateColor(Color newColor) {
    renderer->style.fill = newColor;
}

void PlatformFall::Hide() {
    SoundManager::PlayFX(SoundFX::SOUND_IMPACT);
    // From here on bodies fall through, even though the slab can still be seen.
    collider->SetEnabled(false);
    Send(*renderer, restY - Drop, 0, Ease::Linear);
}

void PlatformFall::Show() {
    collider->SetEnabled(true);
    Send(*renderer, restY, 1, Ease::OutQuad);
}

}  // namespace Gonflo
