#include "competitions/race/race_minimap_controller.h"

#include "competitions/race/episode_race_manager.h"
#include "engine/ui/ui.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr Vec2 CardSize{164, 224};
constexpr Vec2 AvatarSize{46, 33};
constexpr float LanePitch = 35;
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
        const Color color = index == 0 ? Palette::Yellow : Palette::Ink.WithAlpha(0.3f);
        const auto lane = Kit::Panel(body, "Lane", {CardSize.x - 24, 20}, color, Box::Round)
                              .At(Anchor::Top, 0, FirstLaneY - LanePitch * float(index));
        Object& run = AddUi(lane, "Run", Place::Fill({AvatarSize.x / 2, 0, AvatarSize.x / 2 + 16, 0}));
        const auto avatar = Kit::Add<Image>(run, "Avatar", AvatarSize);
        minimap.runners[index] = {avatar, Kit::Icon(avatar, "Medal", "", 32).At(Anchor::Right, 8, 0)};
    }
    Kit::Tag(body, "Caption", "Race", Palette::Ink).Width(140).At(Anchor::Bottom, 0, 8);
    root.SetActive(false);
    return minimap;
}

void RaceMinimapController::ShowStandings(const RaceContestants& contestants) {
    for (int index = 0; index < CONTESTANTS_COUNT; ++index) {
        const RaceContestant& contestant = contestants[index];
        const Runner& runner = runners[index];
        runner.avatar->SetSprite(contestant.avatar);
        runner.avatar->rect.SetPlace(Place::At({Clamp01(contestant.progress), 0.5f}).Size(AvatarSize));
        runner.medal->SetArt(contestant.rank < RaceArt::PodiumPlaces ? RaceArt::MedalSprites[contestant.rank] : "");
    }
}

}  // namespace Gonflo
