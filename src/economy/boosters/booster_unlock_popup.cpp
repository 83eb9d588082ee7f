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
constexpr float IconSize = 300;
/// What the art may grow to on a tall screen, within the card's width.
constexpr float MostIconSize = 640;
constexpr float DescWidth = 760;
constexpr float DescHeight = 150;
/// Where the words end, over the button.
constexpr float DescFoot = 260;
/// How far the title ribbon stands above the card's top edge.
constexpr float RibbonAbove = 114;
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
    auto card = Kit::Popup(stage, Translate("New booster!"), CardSize, Tone::Purple);
    auto icon = Kit::Icon(card, "Icon", config.icon.Name(), IconSize);
    auto name = Kit::Heading(card, "Name", Translate(config.text));
    auto desc = Kit::Body(card, "Desc", Translate(config.desc));
    Kit::Button(card, "Continue", Translate("Collect")).At(Anchor::Bottom, 0, 145).OnClick(*this, [this, &config] {
        OnCollectClicked(config);
    });
    Arrange(card.Rect(), icon.Rect(), *name, *desc, 0);
    // Once as wide as it can grow, it takes the rest of a tall screen's height, for its art and its words.
    stage.Add<TallGrowth>(TallGrowth::Options{
        .room = RectOf(object),
        .width = CardSize.x,
        .margin = SideMargin,
        .height = CardSize.y,
        .stretched = [card, icon, name, desc](float more) { Arrange(card.Rect(), icon.Rect(), *name, *desc, more); }});
    Kit::PopIn(card);
    RewardDressing::PlayBurst(object);
}

void BoosterUnlockPopup::Arrange(RectTransform& card, RectTransform& icon, Label& name, Label& desc, float more) {
    // The words grow by up to a quarter, wrapping onto a third line if need be; the art takes the rest.
    const float words = std::min(1 + more / 1400, 1.25f);
    const float descHeight = DescHeight + more * 0.4f;
    const float nameHeight = Type::Heading.size * Type::Heading.lineHeight * words;
    // Lower by up to half the ribbon's rise over it, so that card and ribbon stand in the middle of a tall screen.
    card.SetPlace(Place::Center(0, -std::min(more, RibbonAbove) / 2).Size(CardSize.x, CardSize.y + more));
    desc.SetStyle(Type::Body.Sized(TypeSize::Body * words));
    RectOf(desc.object).SetPlace(Place::At(Anchor::Bottom, 0, DescFoot + descHeight / 2).Size(DescWidth, descHeight));
    const float nameCentre = DescFoot + descHeight + 60 * words;
    name.SetStyle(Type::Heading.Sized(TypeSize::Heading * words));
    RectOf(name.object).SetPlace(Place::At(Anchor::Bottom, 0, nameCentre).Size(DescWidth, nameHeight));
    // Between the ribbon and the name.
    const float top = 130, bottom = card.Height() - nameCentre - 60 * words;
    const float side = std::min(bottom - top, MostIconSize);
    icon.SetPlace(Place::At(Anchor::Top, 0, -(top + bottom) / 2).Size(side));
}

void BoosterUnlockPopup::OnCollectClicked(GenericBoosterConfig& config) {
    // Collecting is the level's start, as the start button's press is. Its click sounds as every button's does.
    Framework::Events().onClickedStartButton.Raise();
    PlayRewardHaptic();
    config.SetHasShownTuto(true);
    object.SetActive(false);
}

}  // namespace Gonflo
