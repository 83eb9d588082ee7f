/*
 * Draws the running race as a small card with one lane per contestant, and opens the standings
 * when tapped. Build creates the lanes once and stores their parts in contestant order;
 * ShowStandings then only updates those parts, so it can be repeated as the race moves on. Lanes
 * never change places: the rank shows in the medal alone.
 */
#include "competitions/race/race_minimap_controller.h"

#include "competitions/race/episode_race_manager.h"
#include "engine/ui/ui.h"
#include "framework/localization/qz_localization_manager.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr Vec2 CardSize{164, 224};
constexpr Vec2 AvatarSize{46, 33};
constexpr float LanePitch = 35;
// Lanes go down from here by the pitch: lane 0 lies at -28, lane 2 at -28 - 2 * 35 = -98.
constexpr float FirstLaneY = -28;

}  // namespace

RaceMinimapController& RaceMinimapController::Build(Object& root, EpisodeRaceManager& race) {
    auto& minimap = root.Add<RaceMinimapController>();
    RectOf(root).SetSize(CardSize);
    const auto openStandings = [&race] { race.ToggleProgressPanel(true); };
    Object& body = *Kit::BareButton(root, "Race", CardSize).OnClick(race, openStandings)->body;
    const auto plate = Kit::Plate(body, "Plate", CardSize, Tone::Blue);
    plate->glossy = false;
    plate->radius = 30;
    plate->lip = 14;

    for (int index = 0; index < CONTESTANTS_COUNT; ++index) {
        // Each lane fills up to its runner, the player's in gold.
        const auto lane = Kit::ProgressBar(body, "Lane", index == 0 ? Tone::Gold : Tone::Paper)
                              .Size(CardSize.x - 24, 20)
                              .At(Anchor::Top, 0, FirstLaneY - LanePitch * float(index));
        lane->trackColor = Palette::Ink.WithAlpha(0.3f);
        // The inset of half an avatar, 23, keeps the flag's centre far enough from the lane's ends
        // at progress 0 and 1. The further 16 on the right leaves room for the medal, which is
        // shifted past the flag's edge.
        Object& run = AddUi(lane, "Run", Place::Fill({AvatarSize.x / 2, 0, AvatarSize.x / 2 + 16, 0}));
        const auto avatar = Kit::Add<Image>(run, "Avatar", AvatarSize);
        minimap.runners[index] = {lane, avatar, Kit::Icon(avatar, "Medal", "", 32).At(Anchor::Right, 8, 0)};
    }
    Kit::Tag(body, "Caption", Translate("Race"), Palette::Ink).Width(140).At(Anchor::Bottom, 0, 8);
    root.SetActive(false);
    return minimap;
}

void RaceMinimapController::ShowStandings(const RaceContestants& contestants) {
    for (int index = 0; index < CONTESTANTS_COUNT; ++index) {
        const RaceContestant& contestant = contestants[index];
        const Runner& runner = runners[index];
        const float progress = Clamp01(contestant.progress);
        runner.lane->fillAmount = progress;
        runner.avatar->SetSprite(contestant.avatar);
        // The progress serves as a horizontal anchor within the inset strip, so 0.5 puts the flag
        // at its middle whatever its width.
        runner.avatar->rect.SetPlace(Place::At({progress, 0.5f}).Size(AvatarSize));
        // The comparison guards the lookup, as only ranks 0 to 2 have a medal.
        runner.medal->SetArt(contestant.rank < RaceArt::PodiumPlaces ? RaceArt::MedalSprites[contestant.rank] : "");
    }
}

}  // namespace Gonflo
