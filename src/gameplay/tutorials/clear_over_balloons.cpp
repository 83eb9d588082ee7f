#include "gameplay/tutorials/clear_over_balloons.h"

#include "engine/render/camera.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/ui/ui.h"
#include "frontend/screens/hud/texts/clear_of_the_scene.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon_manager.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// It is gone this fast, and looks this far ahead along the way that each balloon takes, so that it is out of sight
/// before a balloon comes under it.
constexpr float FadeSeconds = 0.15f;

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

ClearOverBalloons& ClearOverBalloons::AddTo(Object& bubble) {
    auto& clear = bubble.Add<ClearOverBalloons>();
    clear.group = bubble.Add<CanvasGroup>();
    return clear;
}

void ClearOverBalloons::Restore() {
    group->alpha = 1;
}

void ClearOverBalloons::LateUpdate() {
    if (hidden) {
        group->alpha = 0;
        return;
    }
    // A tip that a balloon passes under is no help then, and would hide its number: it gives way altogether. So it
    // does to an enemy, which the player must see.
    const Rect bubble = RectOf(object).ScreenRect();
    const bool isOverThePlay =
        IsOverABalloon(bubble, FadeSeconds) ||
        std::ranges::any_of(ClearOfTheScene::Enemies(), [&](const Rect& enemy) { return enemy.Overlaps(bubble); });
    const float alpha = isOverThePlay ? 0 : 1;
    group->alpha = MoveTowards(group->alpha, alpha, Time::UnscaledDelta() / FadeSeconds);
}

}  // namespace Gonflo
