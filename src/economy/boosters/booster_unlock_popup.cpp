#include "economy/boosters/booster_unlock_popup.h"

#include "economy/boosters/boosters.h"
#include "economy/reward_haptic.h"
#include "economy/rewards/daily/reward_dressing.h"
#include "framework/events/game_events.h"
#include "framework/localization/qz_localization_manager.h"
#include "frontend/canvas_order.h"
#include "gameplay/flow/score/current_level.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"
#include "theme/kit.h"
#include "theme/kit/pop_in.h"
#include "theme/widgets/tall_growth.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr Vec2 CardSize{860, 960};
/// What the card, grown on a tall screen, keeps clear of the sides.
constexpr float SideMargin = 40;

}  // namespace

BoosterUnlockPopup& BoosterUnlockPopup::Build(Object& root) {
    Kit::Canvas(root, CanvasOrder::Offer);
    auto& popup = root.Add<BoosterUnlockPopup>();
    Framework::Events().onGameManagerStarted.Listen(popup, &BoosterUnlockPopup::TryToShow);
    return popup;
}

void BoosterUnlockPopup::TryToShow() {
    if (ABTestHandlerSO::Instance().NEW_TUTORIALS) return;
    const int level = CurrentLevel::Get();
    for (GenericBoosterConfig* booster : Boosters::Instance().All()) {
        if (booster->HasShownTuto()) continue;
        // A survival round starts by itself, and would go on under the popup.
        if (booster->levelIndexRequiredToDisplay == level && GlobalVariables::Instance().IsNormalMode())
            return ShowUnlock(*booster);
        if (booster->levelIndexRequiredToDisplay < level) booster->SetHasShownTuto(true);
    }
}

void BoosterUnlockPopup::ShowUnlock(GenericBoosterConfig& config) {
    Kit::Dim(object);
    Kit::Sunburst(object);
    // The card grows with a tall screen, and pops in within what grows.
    Object& stage = Kit::Group(object, "Stage");
    stage.Add<TallGrowth>(TallGrowth::Options{.room = RectOf(object), .width = CardSize.x, .margin = SideMargin});
    auto card = Kit::Popup(stage, Translate("New booster!"), CardSize, Tone::Purple);
    Kit::Icon(card, "Icon", config.icon.Name(), 300).At(Anchor::Top, 0, -280);
    Kit::Heading(card, "Name", Translate(config.text)).At(Anchor::Top, 0, -490);
    Kit::Body(card, "Desc", Translate(config.desc)).Height(150).At(Anchor::Bottom, 0, 335);
    Kit::Button(card, "Continue", Translate("Collect")).At(Anchor::Bottom, 0, 145).OnClick(*this, [this, &config] {
        OnCollectClicked(config);
    });
    Kit::PopIn(card);
    RewardDressing::PlayBurst(object);
}

void BoosterUnlockPopup::OnCollectClicked(GenericBoosterConfig& config) {
    // Play still starts with the first touch: until then the level's own buttons (the mini-games, the upgrades) stay.
    object.SetActive(false);
    PlayRewardHaptic();
    config.SetHasShownTuto(true);
}

}  // namespace Gonflo
