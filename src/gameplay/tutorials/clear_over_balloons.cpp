#include "gameplay/tutorials/clear_over_balloons.h"

#include "engine/render/camera.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/ui/layout_check.h"
#include "engine/ui/ui.h"
#include "frontend/screens/hud/texts/clear_of_the_scene.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon_manager.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// It fades this fast, and looks this far ahead along the way that each balloon takes, so that it has faded before a
/// balloon comes under it.
constexpr float FadeSeconds = 0.15f;
/// How much of a bubble that lets the play show through is left: its words can still be made out.
constexpr float SeeThroughAlpha = 0.35f;

/// Where the balloon's art lies on the screen now and within `seconds`: a shaped balloon, as a star or a heart,
/// reaches past its circle.
Rect OnScreen(const Balloon& balloon, const Camera& camera, float seconds) {
    std::optional<Bounds> art;
    for (const auto& renderer : balloon.renderers) {
        if (!renderer || !renderer->IsVisible()) continue;
        const Bounds more = renderer->WorldBounds();
        if (!art) art = more;
        art->Include(more.min);
        art->Include(more.max);
    }
    if (!art) {
        const Vec3 center = balloon.transform.Position();
        art = Bounds::Around(center, Vec3(balloon.Scale()));
    }
    return camera.WorldToScreenRect(ClearOfTheScene::AlongItsWay(*art, balloon, seconds));
}

}  // namespace

bool ClearOverBalloons::IsOverABalloon(const Rect& bubble) {
    return IsOverABalloon(bubble, 0);
}

bool ClearOverBalloons::IsOverABalloon(const Rect& bubble, float seconds) {
    const BalloonManager* balloons = BalloonManager::Instance();
    const Camera* camera = Camera::Main();
    if (!balloons || !camera) return false;
    return std::ranges::any_of(balloons->GetBalloons(), [&](const Balloon* balloon) {
        return OnScreen(*balloon, *camera, seconds).Overlaps(bubble);
    });
}

ClearOverBalloons& ClearOverBalloons::AddTo(Object& bubble, bool seeThrough) {
    auto& clear = bubble.Add<ClearOverBalloons>();
    clear.group = bubble.Add<CanvasGroup>();
    if (seeThrough) {
        clear.seeThrough = bubble.Add<DeclaredOverlap>();
        clear.seeThrough->overTheScene = true;
        clear.seeThrough->SetEnabled(false);
    }
    return clear;
}

void ClearOverBalloons::Restore() {
    group->alpha = 1;
}

void ClearOverBalloons::LateUpdate() {
    // A bubble that a balloon passes under would hide its number: it gives way, out of sight or letting the balloon
    // show through. So it does to an enemy, which the player must see.
    const Rect bubble = RectOf(object).ScreenRect();
    const bool isOverThePlay =
        IsOverABalloon(bubble, FadeSeconds) ||
        std::ranges::any_of(ClearOfTheScene::Enemies(), [&](const Rect& enemy) { return enemy.Overlaps(bubble); });
    const float alpha = !isOverThePlay ? 1 : seeThrough ? SeeThroughAlpha : 0;
    group->alpha = MoveTowards(group->alpha, alpha, Time::UnscaledDelta() / FadeSeconds);
    if (seeThrough) seeThrough->SetEnabled(group->alpha < 1);
}

}  // namespace Gonflo
