/*
 * Shows the full standings as a column of rows, one for each contestant. Build makes the rows in
 * contestant order, the player's first, and ShowStandings goes through the ranks, fills the row
 * that belongs to each runner and moves it into place. Prizes are asked of the race manager at
 * every refresh.
 */
#include "competitions/race/race_progress_panel.h"

#include "competitions/race/episode_race_manager.h"
#include "engine/ui/ui.h"
#include "framework/localization/qz_localization_manager.h"
#include "progression/corner_mark.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr Vec2 RowSize{860, 176};
constexpr Vec2 AvatarSize{92, 66};

}  // namespace

ContestantProgressSliderController& ContestantProgressSliderController::Build(Object& root, bool isPlayer) {
    auto& row = root.Add<ContestantProgressSliderController>();
    Kit::ListRow(root, "Ground", isPlayer).Fill();
    row.medal = Kit::Icon(root, "Medal", "", 104).At(Anchor::Left, 80, 0);
    row.nameText =
        Kit::Text(root, "Name", "", Type::Plain(46).Aligned(TextAlign::Left)).Size(520, 60).At(Anchor::Center, -20, 42);
    row.bar = Kit::ProgressBar(root, "Track").Size(520, 44).At(Anchor::Center, -20, -28);
    // The avatar moves within this inset strip. Half its width less 4 is 42, so at either end of
    // the track it reaches 4 past the edge.
    Object& lane = AddUi(row.bar->object, "Lane", Place::Fill({AvatarSize.x / 2 - 4, 0}));
    row.avatar = Kit::Add<Image>(lane, "Avatar", AvatarSize);
    row.completionCheckMark = AddCornerMark(row.avatar->object, "Finished", "glyphs/check", Palette::Green, 48);
    row.prizeTile = Kit::RewardTile(root, "Prize", "icons/coin", "").Size(124, 136).At(Anchor::Right, -92, 2);
    return row;
}

// Can be called again on the same row: whatever an earlier rank switched off is switched on again
// when the runner returns to the podium.
void ContestantProgressSliderController::Show(const RaceContestant& contestant, int prize) {
    const float progress = Clamp01(contestant.progress);
    nameText->SetText(contestant.name);
    bar->fillAmount = progress;
    avatar->SetSprite(contestant.avatar);
    avatar->rect.SetPlace(Place::At({progress, 0.5f}).Size(AvatarSize));
    // The exact comparison works because the clamp returns 1 itself for a finished runner; 0.999
    // still shows no check mark.
    completionCheckMark->SetActive(progress == 1);

    const bool isOnPodium = contestant.rank < RaceArt::PodiumPlaces;
    medal->object.SetActive(isOnPodium);
    prizeTile->object.SetActive(isOnPodium);
    // From rank 3 on there is no medal or reward sprite to look up. The hidden icons just keep
    // their former art.
    if (!isOnPodium) return;
    medal->SetArt(RaceArt::MedalSprites[contestant.rank]);
    prizeTile->icon->SetArt(RaceArt::RewardSprites[contestant.rank]);
    prizeTile->SetValue(prize);
}

RaceProgressPanel& RaceProgressPanel::Build(Object& root, EpisodeRaceManager& race) {
    auto& panel = root.Add<RaceProgressPanel>();
    panel.race = race;
    const auto card = Kit::Popup(root, Translate("Episode Race"), {960, 1260});
    card->AddClose().clicked.Subscribe(race, [&race] { race.ToggleProgressPanel(false); });
    panel.descriptionText = Kit::Body(card, "Description", "").Size(840, 80).At(Anchor::Top, 0, -165);
    const auto list = Kit::Column(card, "Standings", 18).Size(RowSize.x, 960).At(Anchor::Top, 0, -715);
    for (int index = 0; index < CONTESTANTS_COUNT; ++index)
        panel.rows[index] =
            ContestantProgressSliderController::Build(AddUi(list, "Row", Place::Center().Size(RowSize)), index == 0);
    root.SetActive(false);
    return panel;
}

void RaceProgressPanel::ShowStandings(int targetLevel, const RaceContestants& contestants) {
    descriptionText->SetText(EpisodeRaceManager::GoalText(targetLevel));
    for (int rank = 0; rank < CONTESTANTS_COUNT; ++rank) {
        // Relies on the ranks being 0, 1, 2 and so on without gaps or repeats. If one were
        // missing, the search would return the end and the row index below would be out of range.
        const auto contestant = std::ranges::find(contestants, rank, &RaceContestant::rank);
        // Rows belong to contestants, not to ranks, so the player's highlighted row stays the
        // player's. If contestants[2] leads, rows[2] is filled first.
        ContestantProgressSliderController& row = *rows[contestant - contestants.begin()];
        row.Show(*contestant, race->GetRewardByRank(rank));
        // Each row goes to the end of the column in turn, so after the last rank the children
        // stand in rank order, leader first.
        row.object.SetAsLastSibling();
    }
}

}  // namespace Gonflo
