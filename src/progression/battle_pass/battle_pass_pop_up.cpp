/*
 * Builds the battle pass screen and keeps it in step with the controller. `Initialize` makes a row
 * for each entry and remembers its threshold; `Refresh` then updates the bar, the rows and the
 * claim button from a level and an experience. The rows read their own state from the controller,
 * so the popup only tells them when to do so.
 */
#include "progression/battle_pass/battle_pass_pop_up.h"

#include "economy/rewards/daily/reward_dressing.h"
#include "engine/ui/ui.h"
#include "framework/localization/qz_localization_manager.h"
#include "frontend/screens/hud/hud_layout.h"
#include "progression/battle_pass/battle_pass_controller.h"
#include "progression/battle_pass/battle_pass_reward_view.h"
#include "progression/popup_order.h"
#include "theme/kit.h"
#include "theme/kit/pop_in.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr float CardWidth = 960;
constexpr float HeaderHeight = 360;
constexpr float FooterHeight = 220;
/// The full bar past the last level of the pass.
constexpr float MaxProgression = 100;

}  // namespace

// The component sits on `root`, while opening and closing switch only `panel`, so the screen is
// built once and reused.
BattlePassPopUp& BattlePassPopUp::Build(Object& root) {
    auto& popup = root.Add<BattlePassPopUp>();
    Kit::Canvas(root, PopupOrder::BattlePass);
    popup.panel = Kit::Dim(root).Hidden().Root();
    Object& safeArea = Kit::SafeArea(*popup.panel);
    RewardDressing::AddCoinCounter(safeArea);

    const auto card = Kit::Popup(safeArea, Translate("Battle pass"), {CardWidth, 1500}, Tone::Purple)
                          .Placed(Place::Fill({0, HudLayout::TopBarHeight + 90, 0, 150}).Width(CardWidth));
    card->AddClose().clicked.Subscribe(popup, &BattlePassPopUp::Hide);
    // Set before `AddHeader`, which places its parts on the card.
    popup.card = card.Root();
    popup.AddHeader();
    popup.scroll = AddUi<ScrollView>(card, "Track", Place::Fill({16, HeaderHeight, 16, FooterHeight}));
    popup.claimAllButton = Kit::Button(card, "ClaimAll", Translate("Claim all"))
                               .Size(540, 150)
                               .At(Anchor::Bottom, 0, 124)
                               .OnClick(popup, &BattlePassPopUp::ClaimAllUnlockedRewards);
    return popup;
}

void BattlePassPopUp::AddHeader() {
    expSlider = Kit::ProgressSlider(*card, "Experience", Tone::Gold).Size(720, 76).At(Anchor::Top, 56, -180);
    expText = expSlider->object.Require<ProgressBar>().label;
    const auto badge = Kit::Plate(*card, "LevelBadge", {160, 124}, Tone::Pink).At(Anchor::Top, -340, -184);
    levelText = Kit::Heading(badge, "Level", "").Width(130).At(Anchor::Center, 0, 6);

    constexpr float ColumnX = BattlePassRewardView::ColumnX;
    Kit::Tag(*card, "FreeHeader", Translate("Free"), Palette::Blue).Size(310, 72).At(Anchor::Top, -ColumnX, -310);
    Kit::Pill(*card, "PremiumHeader", "icons/crown", Translate("Premium"))
        .Size(310, 72)
        .At(Anchor::Top, ColumnX, -310)
        ->ground->color = Tone::Gold.lip;
}

// The controller raises `onInitialize` from its `Start`. Subscribing any later than `Awake` could
// miss it and leave the track without rows.
void BattlePassPopUp::Awake() {
    BattlePassController& pass = *BattlePassController::Instance();
    pass.onInitialize.Subscribe(*this, &BattlePassPopUp::Initialize);
    pass.onDisplay.Subscribe(*this, &BattlePassPopUp::Show);
    pass.onChangeData.Subscribe(*this, &BattlePassPopUp::Refresh);
    pass.onClaimReward.Subscribe(*this, &BattlePassPopUp::RefreshClaimAllButton);
}

void BattlePassPopUp::Initialize(const BattlePassConfig& config, int level, int experience) {
    constexpr float RowHeight = BattlePassRewardView::Height;
    Object& content = scroll->content.object;
    // A restart of the pass raises `onInitialize` again, so the old rows go first, together with
    // the references to them that `Refresh` would otherwise follow.
    content.DestroyChildren();
    rewards.clear();
    thresholds.clear();
    for (const BattlePassReward& entry : config.rewards) {
        const int index = int(rewards.size());
        // Rows are stacked downwards by index: row 2 sits at -484, which is two heights of 242.
        const Place place = Place::TopBar(RowHeight).Offset(0, -RowHeight * float(index));
        rewards.emplace_back(BattlePassRewardView::Build(AddUi(content, "Row", place), entry, index));
        thresholds.push_back(entry.experienceForLevelUp);
    }
    // The content does not grow with its rows by itself here: 10 rows need 2420 to scroll through.
    scroll->content.SetHeight(RowHeight * float(rewards.size()));
    Refresh(level, experience);
}

void BattlePassPopUp::Refresh(int level, int experience) {
    RefreshProgressionExperienceSlider(level, experience);
    for (BattlePassRewardView* row : rewards) row->RefreshProgress();
    RefreshClaimAllButton();
}

// `level` is an index into the thresholds, and one past the end means that the track is complete.
// At level 2 with 20 of 50 experience, the badge shows 3, the bar runs from 0 to 50 and stands at
// 20, and the text is made from 20 and 50.
void BattlePassPopUp::RefreshProgressionExperienceSlider(int level, int experience) {
    if (level < std::ssize(thresholds)) {
        const int threshold = thresholds[level];
        levelText->SetText(std::to_string(level + 1));
        // A level that asks for nothing is reached already.
        expSlider->SetRange(0, float(std::max(threshold, 1)));
        // For a threshold of 0 the range is 0 to 1, so a value of 1 fills the bar.
        expSlider->SetValue(threshold > 0 ? float(experience) : 1);
        expText->SetText(Kit::Number(experience) + "/" + Kit::Number(threshold));
    } else {
        levelText->SetText(Translate("Max"));
        // The range first: a value of 100 in the last level's range would be cut to its threshold.
        expSlider->SetRange(0, MaxProgression);
        expSlider->SetValue(MaxProgression);
        expText->SetText("");
    }
}

void BattlePassPopUp::RefreshClaimAllButton() {
    claimAllButton->SetInteractable(BattlePassController::Instance()->HasAnyRewardToClaim());
}

void BattlePassPopUp::Show() {
    const BattlePassController& pass = *BattlePassController::Instance();
    panel->SetActive(true);
    Refresh(pass.Level(), pass.Experience());
    // One row short of the current level, which keeps the row before it in view: at level 5 the
    // offset is 4 * 242 = 968.
    scroll->SetOffset(float(pass.Level() - 1) * BattlePassRewardView::Height);
    Kit::PopIn(*card);
}

void BattlePassPopUp::ClaimAllUnlockedRewards() {
    BattlePassController& pass = *BattlePassController::Instance();
    pass.ClaimAllUnlockedRewards();
    // `onClaimReward` refreshes only the claim button, so the rows need this call to show their
    // new state.
    Refresh(pass.Level(), pass.Experience());
}

}  // namespace Gonflo
