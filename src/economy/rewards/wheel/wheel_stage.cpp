#include "economy/rewards/wheel/wheel_stage.h"

#include "economy/rewards/daily/owed_reward.h"
#include "economy/rewards/daily/reward_dressing.h"
#include "economy/rewards/wheel/wheel_disc.h"
#include "framework/localization/qz_localization_manager.h"
#include "frontend/screens/hud/hud_layout.h"
#include "theme/kit.h"
#include "theme/widgets/tall_growth.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

/// The most that the wheel leaves of the stage's width on each side as it grows.
constexpr float SideMargin = 24;

}  // namespace

WheelStage WheelStage::Build(Object& root, std::string_view title, int wedgeCount) {
    Kit::Sky(root, Tone::Purple.lip, Palette::MapSkyTop)->cloudColor = Color::White.WithAlpha(0.1f);
    Object& safeArea = Kit::SafeArea(root);
    Object& stage = Kit::Group(safeArea, "Stage");
    Object& wheel = AddUi(stage, "Wheel", Across(30));
    // Grows with a stage taller than the laid-out one, as far as the stage's width allows.
    wheel.Add<TallGrowth>(TallGrowth::Options{.room = RectOf(stage),
                                              .laidOutHeight = WheelStage::LaidOutHeight,
                                              .width = WheelDisc::Diameter,
                                              .margin = SideMargin});
    WheelDisc& disc = WheelDisc::Build(wheel, wedgeCount);
    const auto ribbon = Kit::Ribbon(stage, "Ribbon", Translate(title));
    ribbon.Placed(Across(680).Size(ribbon.Rect().Size()));
    RewardDressing::AddCoinCounter(safeArea);
    const auto back = Kit::IconButton(safeArea, "Close", "glyphs/close")
                          .At(Anchor::TopLeft, HudLayout::Margin + 60, HudLayout::TopRowY);
    return {safeArea, stage, disc, back, root.Add<OwedReward>()};
}

}  // namespace Gonflo
