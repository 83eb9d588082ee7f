#include "minigames/base/level_progress_bar.h"

#include "frontend/canvas_order.h"
#include "frontend/screens/hud/hud_layout.h"
#include "frontend/widgets/star_fill_icon_parent.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// Shares of the bar.
constexpr float StarMarks[] = {0.5f, 0.7f, 0.9f};
constexpr float StarSize = 48;

}  // namespace

LevelProgressBar& LevelProgressBar::Build(Object& root) {
    auto& bar = root.Add<LevelProgressBar>();
    Kit::Canvas(root, CanvasOrder::UIRoot + 1)->raycasts = false;
    // Between the home button and the coins.
    const Place place = Place::TopBar(52).Offset(0, HudLayout::TopRowY + 26).Inset({200, 0, 410, 0});
    const auto fill = Kit::ProgressBar(Kit::SafeArea(root), "Progress").Placed(place).Hidden();
    Kit::Icon(fill, "Finish", "icons/flag", 92).At(Anchor::Right, -6, 8);
    // Each stays on the bar until the game's progress passes it, and then falls off.
    for (const float mark : StarMarks) {
        Object& holder = AddUi(fill, "StarMark", Place::At({mark, 0.5f}).Size(StarSize));
        auto& star = holder.Add<StarFillIconParent>();
        star.star = Kit::Icon(holder, "Star", "icons/star", StarSize);
        star.Init(mark, true);
        bar.stars.emplace_back(star);
    }
    bar.fillImage = fill;
    bar.container = fill.Root();
    return bar;
}

void LevelProgressBar::SetProgression(float value) {
    fillImage->fillAmount = Clamp01(value);
    for (StarFillIconParent* star : stars) star->Check(fillImage->fillAmount);
}

}  // namespace Gonflo
