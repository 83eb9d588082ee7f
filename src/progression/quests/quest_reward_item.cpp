/*
 * Shows one quest's reward as a tile whose look tells whether it is locked, claimed or current.
 * Build creates the tile with both corner marks, and Setup then fills in the reward and its state.
 */
#include "progression/quests/quest_reward_item.h"

#include "progression/corner_mark.h"
#include "progression/quests/quests_settings.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr float DimmedAlpha = 0.5f;
constexpr float CurrentScale = 1.1f;

}  // namespace

QuestRewardItem& QuestRewardItem::Build(Object& row) {
    const auto tile = Kit::RewardTile(row, "Reward", "", "").Size(148, 184);
    auto& item = tile.Root().Add<QuestRewardItem>();
    item.ground = tile->ground;
    item.rewardIcon = tile->icon;
    item.amountLabel = tile->label;
    item.lockIcon = AddCornerMark(tile, "Locked", "glyphs/lock", Palette::SoftInk);
    item.claimIcon = AddCornerMark(tile, "Claimed", "glyphs/check", Palette::Green);
    return item;
}

void QuestRewardItem::Setup(const QuestReward& reward, bool locked, bool claimed) {
    // Current is derived, not passed in. Such a tile is opaque, yellow and scaled to 1.1, while a
    // locked or claimed one is at half alpha, lilac and at scale 1.
    const bool isCurrent = !locked && !claimed;
    rewardIcon->SetSprite(reward.icon);
    amountLabel->SetText(reward.AmountText());
    // Each property is set for either state, so Setup can be called again on the same tile without
    // traces of the last one.
    lockIcon->SetActive(locked);
    claimIcon->SetActive(claimed);
    rewardIcon->color = amountLabel->color = Color::White.WithAlpha(isCurrent ? 1 : DimmedAlpha);
    ground->color = isCurrent ? Palette::Yellow : Palette::Lilac;
    transform.SetLocalScale(isCurrent ? CurrentScale : 1);
}

}  // namespace Gonflo
