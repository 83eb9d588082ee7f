/*
 * Builds the two panels that can close a race, one for a podium place and one for any other end,
 * and leaves both hidden. Setup then dresses the podium panel for a rank and, if asked, starts the
 * endless bursts. The buttons only pass control back to the race manager, which claims the prize
 * or closes the lost panel.
 */
#include "competitions/race/race_end_panel.h"

#include "competitions/race/episode_race_manager.h"
#include "economy/rewards/daily/reward_dressing.h"
#include "engine/ui/ui.h"
#include "framework/localization/qz_localization_manager.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

// Indexed by rank, in step with the trophy and reward sprites, so the three lists must keep the
// same length and order.
constexpr std::array ResultTerms{"AB_EPISODE_RACE_07", "AB_EPISODE_RACE_08", "AB_EPISODE_RACE_09"};
constexpr float SecondsBetweenBursts = 1.5f;

}  // namespace

RaceEndPanel& RaceEndPanel::Build(Object& root, EpisodeRaceManager& race) {
    auto& panel = root.Add<RaceEndPanel>();
    const auto card = Kit::Popup(root, Translate("Finish!"), {880, 1260}, Tone::Gold);
    Object& stage = AddUi(card, "Stage", Place::Top(0, -340));
    panel.rays = Kit::Sunburst(stage, 580, Palette::Gold.WithAlpha(0.45f)).Root();
    panel.trophyIcon = Kit::Icon(stage, "Trophy", "", 360);
    panel.burst = RewardDressing::AddBurst(stage);
    panel.descriptionText = Kit::Body(card, "Description", "").Size(720, 140).At(Anchor::Top, 0, -650);
    panel.reward = Kit::RewardTile(card, "Reward", "icons/coin", "").Size(210, 220).At(Anchor::Top, 0, -860);
    Kit::Button(card, "Claim", Translate("Claim"))
        .At(Anchor::Bottom, 0, 150)
        .OnClick(race, &EpisodeRaceManager::ClaimRaceReward);
    root.SetActive(false);
    return panel;
}

Object& RaceEndPanel::BuildLost(Object& root, EpisodeRaceManager& race) {
    const auto card = Kit::Popup(root, Translate("Race over"), {880, 960}, Tone::Purple);
    Kit::Icon(card, "Trophy", "icons/balloon_sad", 340).At(Anchor::Top, 0, -310);
    Kit::Body(card, "Description", Translate("The podium is taken.\nBetter luck in the next race!"))
        .Size(760, 140)
        .At(Anchor::Top, 0, -590);
    Kit::Button(card, "Close", Translate("Close"), Tone::Blue).At(Anchor::Bottom, 0, 150).OnClick(race, [&race] {
        race.ToggleEndLostPanel(false);
    });
    root.SetActive(false);
    return root;
}

// The rank must be 0 to 2. The checked lookups throw for a rank of 3 before the prize or the rays
// are touched.
void RaceEndPanel::Setup(int rank, int prize, bool celebrate) {
    trophyIcon->SetArt(RaceArt::TrophySprites.at(rank));
    descriptionText->SetText(Translate(ResultTerms.at(rank)));
    reward->icon->SetArt(RaceArt::RewardSprites.at(rank));
    reward->SetText(Kit::Coins(prize));
    rays->SetActive(celebrate);
    if (celebrate) StartRoutine(Celebrate());
}

const RectTransform& RaceEndPanel::PrizeRect() const {
    return reward->rect;
}

// The first burst plays at once and the next follow 1.5 seconds apart. The wait is also what hands
// control back to the engine; without it the loop would never return.
Routine RaceEndPanel::Celebrate() {
    while (true) {
        burst->Play();
        co_await Seconds(SecondsBetweenBursts);
    }
}

}  // namespace Gonflo
