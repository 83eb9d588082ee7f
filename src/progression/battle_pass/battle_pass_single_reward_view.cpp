/*
 * Shows one reward of a level, free or premium, as a button that claims it. The cell keeps only
 * its level and its side; whether it is locked, claimable or claimed is asked of the controller at
 * each `RefreshIndicators`.
 */
#include "progression/battle_pass/battle_pass_single_reward_view.h"

#include "engine/ui/ui.h"
#include "progression/battle_pass/battle_pass_controller.h"
#include "progression/corner_mark.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr float LockedAlpha = 0.5f;

}  // namespace

BattlePassSingleRewardView& BattlePassSingleRewardView::Build(Object& root, const RewardData& reward, int rewardLevel,
                                                              bool isFree) {
    auto& cell = root.Add<BattlePassSingleRewardView>();
    cell.rewardLevel = rewardLevel;
    cell.isFree = isFree;
    cell.canvasGroup = root.Add<CanvasGroup>();
    // The negative margin lets the glow reach 14 units beyond the cell on each side. It is added
    // before the button, so that it lies behind it.
    auto& glow = *Kit::Panel(root, "Glow", {}, Tone::Green.top, 56).Fill(-14);
    cell.glowToClaim = glow.Soft(14).object;

    const auto button = Kit::BareButton(root, isFree ? "ClaimFree" : "ClaimPremium", {})
                            .Fill()
                            .OnClick(cell, &BattlePassSingleRewardView::ClaimReward);
    // A claimed reward cannot be pressed, but must not look locked.
    button->interactableChanged.Clear();
    cell.button = button;

    Object& body = *button->body;
    // A plate's lip would show through its face while it is faded.
    const Tone& tone = isFree ? Tone::Blue : Tone::Gold;
    Kit::Panel(body, "Ground", {}, Color::White, 44).Fill()->Gradient(tone.top, tone.bottom).Border(7, tone.lip);
    Kit::Add<Image>(body, "Icon", Vec2(124), reward.Texture()).At(Anchor::Left, 84, 0);
    Kit::Heading(body, "Count", std::to_string(reward.Count())).Width(136).At(Anchor::Right, -84, 0);

    cell.lockIndicator = Kit::Icon(body, "Lock", "icons/padlock", 72).At(Anchor::TopRight, -14, -14).Root();
    cell.claimedIndicator = AddCornerMark(body, "Claimed", "glyphs/check", Palette::Green, 72);
    cell.toClaimIndicator = Kit::Badge(body).Root();
    return cell;
}

// At level 2, a cell of level 3 is locked: faded to half, with a padlock. An unclaimed cell of
// level 2 can be pressed, and has the badge and the glow. A claimed one shows the check at full
// strength and cannot be pressed.
void BattlePassSingleRewardView::RefreshIndicators() {
    const BattlePassController& pass = *BattlePassController::Instance();
    const bool isLocked = pass.Level() < rewardLevel;
    const bool isClaimable = pass.CanClaim(rewardLevel, isFree);
    button->SetInteractable(isClaimable);
    canvasGroup->alpha = isLocked ? LockedAlpha : 1;
    claimedIndicator->SetActive(pass.WasRewardClaimed(rewardLevel, isFree));
    lockIndicator->SetActive(isLocked);
    toClaimIndicator->SetActive(isClaimable);
    glowToClaim->SetActive(isClaimable);
}

// The cell does not listen to the controller's events, so it refreshes itself after the claim.
// That also disables the button at once.
void BattlePassSingleRewardView::ClaimReward() {
    BattlePassController::Instance()->ClaimReward(rewardLevel, isFree);
    RefreshIndicators();
}

}  // namespace Gonflo
