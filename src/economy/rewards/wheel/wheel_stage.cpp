#include "economy/rewards/wheel/wheel_stage.h"

#include "economy/rewards/daily/owed_reward.h"
#include "economy/rewards/daily/reward_dressing.h"
#include "economy/rewards/wheel/wheel_disc.h"
#include "framework/localization/qz_localization_manager.h"
#include "frontend/screens/hud/hud_layout.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {

WheelStage WheelStage::Build(Object& root, std::string_view title, int wedgeCount) {
    Kit::Sky(root, Tone::Purple.lip, Palette::MapSkyTop)->cloudColor = Color::White.WithAlpha(0.1f);
    Object& safeArea = Kit::SafeArea(root);
    Object& stage = Kit::Group(safeArea, "Stage");
    WheelDisc& disc = WheelDisc::Build(AddUi(stage, "Wheel", Place::Center(0, 30)), wedgeCount);
    Kit::Ribbon(stage, "Ribbon", Translate(title)).At(Anchor::Center, 0, 680);
    RewardDressing::AddCoinCounter(safeArea);
    const auto back = Kit::IconButton(safeArea, "Close", "glyphs/close")
                          .At(Anchor::TopLeft, HudLayout::Margin + 60, HudLayout::TopRowY)
                          .WayBack();
    return {safeArea, stage, disc, back, root.Add<OwedReward>()};
}

}  // namespace Gonflo
