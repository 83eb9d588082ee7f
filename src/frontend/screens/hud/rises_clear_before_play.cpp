#include "frontend/screens/hud/rises_clear_before_play.h"

#include <algorithm>

#include "engine/core/time/time.h"
#include "engine/ui/ui.h"
#include "frontend/screens/hud/texts/clear_of_the_scene.h"
#include "gameplay/flow/manager/game_manager.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float RiseStep = 20;
constexpr int RiseSteps = 40;
/// Reading all that is shown takes a good part of a frame, and before play hardly anything moves.
constexpr float LookSeconds = 0.25f;

}  // namespace

RisesClearBeforePlay& RisesClearBeforePlay::AddTo(Object& object, Taken taken, float clearance,
                                                  const Object* measured) {
    auto& rises = object.Add<RisesClearBeforePlay>();
    rises.taken = std::move(taken);
    rises.clearance = clearance;
    rises.measured = measured ? *measured : object;
    rises.home = RectOf(object).AnchoredPosition();
    return rises;
}

void RisesClearBeforePlay::GoHome() {
    RectOf(object).SetAnchoredPosition(home);
    sinceLook = INFINITY;
}

void RisesClearBeforePlay::SetHome(Vec2 anchored) {
    home = anchored;
    GoHome();
}

Rect RisesClearBeforePlay::Shown() const {
    const RectTransform& rect = *measured->Get<RectTransform>();
    const Label* label = measured->Get<Label>();
    return label ? rect.LocalToScreen(label->Letters()) : rect.ScreenRect();
}

void RisesClearBeforePlay::LateUpdate() {
    // The opening pan and a climb pass the rooms under it, which it lies over meanwhile.
    const GameManager* game = GameManager::Instance();
    if (!game || game->InOpeningPan() || game->InTransition()) return;
    sinceLook += Time::UnscaledDelta();
    if (sinceLook < LookSeconds) return;
    sinceLook = 0;
    const std::vector<Rect> under = taken();
    const Rect shown = Shown();
    if (std::ranges::none_of(under, [&](const Rect& other) { return other.Overlaps(shown); })) return;

    RectTransform& rect = RectOf(object);
    const RectTransform* area = rect.Parent();
    if (!area) return;
    // Heights are counted from the middle of the area, in its units, as its middle stands now and at home.
    const Rect local{area->ScreenToLocal(shown.min), area->ScreenToLocal(shown.max)};
    const float now = (local.min.y + local.max.y) / 2 - area->LocalRect().Center().y;
    const float atHome = now - (rect.AnchoredPosition().y - home.y);
    std::vector<float> heights;
    for (int step = 0; step <= RiseSteps; ++step) heights.push_back(atHome + RiseStep * float(step));
    const Vec2 size = glm::abs(local.max - local.min) + Vec2(0, 2 * clearance);
    if (const std::optional<float> clear = ClearOfTheScene::FirstClearHeight(*area, heights, size, under))
        rect.SetAnchoredPosition(home + Vec2(0, *clear - atHome));
}

}  // namespace Gonflo
