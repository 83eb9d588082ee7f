#include "gameplay/tutorials/clear_over_balloons.h"

#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon_manager.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// Faint enough to see the balloon's number, strong enough to read the text.
constexpr float SeeThroughAlpha = 0.3f;
constexpr float FadesPerSecond = 5;

}  // namespace

bool ClearOverBalloons::IsOverABalloon(const Rect& bubble) {
    const BalloonManager* balloons = BalloonManager::Instance();
    const Camera* camera = Camera::Main();
    if (!balloons || !camera) return false;
    return std::ranges::any_of(balloons->GetBalloons(), [&](const Balloon* balloon) {
        const Vec3 center = balloon->transform.Position();
        const Vec2 onScreen = camera->WorldToScreenPoint(center);
        const float across = camera->WorldToScreenPoint(center + Axis::Right * balloon->Scale()).x - onScreen.x;
        return Rect::Around(onScreen, Vec2(across)).Overlaps(bubble);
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
    const float alpha = IsOverABalloon(RectOf(object).ScreenRect()) ? SeeThroughAlpha : 1;
    group->alpha = MoveTowards(group->alpha, alpha, FadesPerSecond * Time::UnscaledDelta());
}

}  // namespace Gonflo
