#include "minigames/base/level_progress_bar.h"

#include "frontend/canvas_order.h"
#include "frontend/screens/hud/hud_layout.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {

LevelProgressBar& LevelProgressBar::Build(Object& root) {
    auto& bar = root.Add<LevelProgressBar>();
    Kit::Canvas(root, CanvasOrder::UIRoot + 1)->raycasts = false;
    // Between the home button and the coins.
    const Place place = Place::TopBar(52).Offset(0, HudLayout::TopRowY + 26).Inset({200, 0, 410, 0});
    const auto fill = Kit::ProgressBar(Kit::SafeArea(root), "Progress").Placed(place).Hidden();
    Kit::Icon(fill, "Finish", "icons/flag", 92).At(Anchor::Right, -6, 8);
    bar.fillImage = fill;
    bar.container = fill.Root();
    return bar;
}

void LevelProgressBar::SetProgression(float value) {
    fillImage->fillAmount = Clamp01(value);
}

}  // namespace Gonflo
