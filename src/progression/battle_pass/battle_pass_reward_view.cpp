/*
 * Builds one row of the track, with a level node on a progress line and a reward cell on either
 * side, and switches its marks to match the controller. `Build` only creates the parts; their
 * state is first right after `RefreshProgress`, which the popup calls for each row.
 */
#include "progression/battle_pass/battle_pass_reward_view.h"

#include "engine/ui/ui.h"
#include "progression/battle_pass/battle_pass_controller.h"
#include "progression/battle_pass/battle_pass_single_reward_view.h"
#include "progression/corner_mark.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr Vec2 CellSize{310, 188};

// The marks of a node share this one corner, so they lie on top of each other when more than one
// is active.
Object& AddMark(Object& node, std::string name, std::string_view glyph, Color color) {
    Object& mark = AddCornerMark(node, std::move(name), glyph, color);
    RectOf(mark).SetPlace(Place::BottomRight(-10, 12).Size(56, 56));
    return mark;
}

}  // namespace

BattlePassRewardView& BattlePassRewardView::Build(Object& root, const BattlePassReward& entry, int rewardLevel) {
    auto& row = root.Add<BattlePassRewardView>();
    row.rewardLevel = rewardLevel;

    // The line runs down to the next row, whose node covers its end.
    const auto line = Kit::Panel(root, "Line", {32, Height}, Palette::Lilac, 0).At(Anchor::Bottom);
    // The last row has no next one to lead to: on a track of 10, row 9 gets no line. This reads
    // the loaded track, so rows can only be built once the controller has it.
    line.Root().SetActive(rewardLevel + 1 < BattlePassController::Instance()->MaxLevel());
    row.levelProgressFill = Kit::Panel(line, "Fill", {}, Palette::Purple, 0).Fill({5, 0}).Root();

    const auto node = Kit::Plate(root, "Node", {120, 128}, Tone::Purple);
    node->radius = 58;
    Kit::Heading(node, "Level", std::to_string(rewardLevel + 1)).Width(96).At(Anchor::Center, 0, 6);
    row.claimedIndicator = AddMark(node, "Claimed", "glyphs/check", Palette::Green);
    row.lockIndicator = AddMark(node, "Lock", "glyphs/lock", Palette::SoftInk);
    row.toClaimIndicator = AddMark(node, "ToClaim", "glyphs/star", Palette::Pink);

    row.freeRewardView = BattlePassSingleRewardView::Build(AddUi(root, "Free", Place::Center(-ColumnX).Size(CellSize)),
                                                           entry.freeReward, rewardLevel, true);
    row.premiumRewardView = BattlePassSingleRewardView::Build(
        AddUi(root, "Premium", Place::Center(ColumnX).Size(CellSize)), entry.premiumReward, rewardLevel, false);
    return row;
}

void BattlePassRewardView::RefreshProgress() {
    freeRewardView->RefreshIndicators();
    premiumRewardView->RefreshIndicators();
    const BattlePassController& pass = *BattlePassController::Instance();
    const bool hasAnyRewardToClaim = pass.CanClaim(rewardLevel, true) || pass.CanClaim(rewardLevel, false);
    // On whenever nothing is left to claim here, which includes a locked row. The lock is added
    // after this mark in the same corner, so the order in `Build` matters.
    claimedIndicator->SetActive(!hasAnyRewardToClaim);
    lockIndicator->SetActive(pass.Level() < rewardLevel);
    toClaimIndicator->SetActive(hasAnyRewardToClaim);
    // Filled only for completed levels: at level 3 the lines of rows 0 to 2 are filled, while row
    // 3 is unlocked but still in progress.
    levelProgressFill->SetActive(rewardLevel < pass.Level());
}

}  // namespace Gonflo
