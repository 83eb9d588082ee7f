/*
 * Builds the popup that offers a race and rolls the rivals in. Build lays out one reel for each
 * contestant, Setup writes the goal and the player's entry at once, and a routine of its own then
 * spins each rival's reel until it stops on the name and flag that were drawn. The spin is only
 * for show: the rivals are settled before it starts.
 */
#include "competitions/race/race_start_panel.h"

#include "competitions/leaderboard/nickname_manager.h"
#include "competitions/race/episode_race_manager.h"
#include "competitions/race/player_info.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"
#include "framework/haptics/haptic_helper.h"
#include "framework/localization/qz_localization_manager.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr Vec2 AvatarSize{112, 80};
// One step of a reel. It exceeds the avatar's height of 80, which leaves a gap of 8 between two
// flags that pass.
constexpr float ReelHeight = 88;
constexpr int FewestTurns = 8;
constexpr int MostTurns = 16;
constexpr float TurnSeconds = 0.2f;
constexpr float BumpScale = 1.125f;
constexpr float BumpSeconds = 0.05f;

}  // namespace

RaceStartPanel& RaceStartPanel::Build(Object& root, EpisodeRaceManager& race) {
    auto& panel = root.Add<RaceStartPanel>();
    // Everything lies on the card: below it, the map's buttons and tabs would look like part of the offer.
    const auto card = Kit::Popup(root, Translate("Episode Race"), {900, 1460}).At(Anchor::Center, 0, 20);
    panel.descriptionText = Kit::Body(card, "Description", "").Size(800, 80).At(Anchor::Top, 0, -160);
    panel.targetLevelText =
        Kit::RewardTile(card, "Target", "map/flag_finish", "").Size(210, 220).At(Anchor::Top, -140, -335)->label;
    // The first place's prize is written here once; Setup does not refresh it.
    Kit::RewardTile(card, "Prize", RaceArt::RewardSprites[0], Kit::Coins(race.GetRewardByRank(0)))
        .Size(210, 220)
        .At(Anchor::Top, 140, -335);

    const auto list = Kit::Column(card, "Contestants", 14).Size(790, 600).At(Anchor::Top, 0, -785);
    for (int index = 0; index < CONTESTANTS_COUNT; ++index) panel.reels[index] = BuildReel(list, index == 0);

    Kit::Button(card, "Start", Translate("Race!"))
        .Height(170)
        .At(Anchor::Bottom, 0, 250)
        .OnClick(race, &EpisodeRaceManager::StartRace);
    Kit::TextButton(card, "Decline", Translate("Not now"), Palette::SoftInk)
        .At(Anchor::Bottom, 0, 95)
        .OnClick(race, [&race] { race.ToggleStartPanel(false); });
    root.SetActive(false);
    return panel;
}

RaceStartPanel::Reel RaceStartPanel::BuildReel(Object& list, bool isPlayer) {
    const auto row = Kit::ListRow(list, "Contestant", isPlayer);
    Object& window = AddUi(row, "Window", Place::Left(110, 0).Size(AvatarSize.x, ReelHeight));
    // Cuts off the flag that waits above the window and the one that has left below it.
    window.Add<RectClip>();
    Object& holder = AddUi(window, "Holder");
    // The leaving avatar hangs one step below the main one. With the holder raised by a step it
    // fills the window, and with the holder at 0 the main one does.
    return {
        .window = window,
        .holder = holder,
        .avatar = Kit::Add<Image>(holder, "Avatar", AvatarSize),
        .secondaryAvatar = Kit::Add<Image>(holder, "Leaving", AvatarSize).At(Anchor::Center, 0, -ReelHeight),
        .name =
            Kit::Text(row, "Name", "", Type::Plain(TypeSize::Body).Aligned(TextAlign::Left)).Fill({200, 16, 40, 16})};
}

void RaceStartPanel::Setup(int targetLevel, const RaceContestants& contestants, bool rollFlags) {
    descriptionText->SetText(EpisodeRaceManager::GoalText(targetLevel));
    targetLevelText->SetText(std::to_string(targetLevel));
    for (int index = 0; index < CONTESTANTS_COUNT; ++index) {
        reels[index].avatar->SetSprite(contestants[index].avatar);
        reels[index].name->SetText(contestants[index].name);
        // The player's entry does not spin. The other reels run side by side, each with its own
        // number of turns.
        if (index > 0) StartRoutine(ShuffleAvatars(reels[index], contestants[index], rollFlags));
    }
}

// Takes the reel and the rival by value, because the routine goes on after Setup has returned and
// a reference to the caller's contestants might no longer be valid.
Routine RaceStartPanel::ShuffleAvatars(Reel reel, RaceContestant rival, bool rollFlags) {
    Random& random = Random::Shared();
    for (int turnsLeft = random.Range(FewestTurns, MostTurns + 1); turnsLeft > 0; --turnsLeft) {
        const bool isLast = turnsLeft == 1;
        // Has to come before the new sprite is set, or the flag rolling out would already be the
        // one rolling in.
        reel.secondaryAvatar->SetSprite(reel.avatar->GetSprite());
        // Without rolling flags the rival's own avatar is there from the first turn and only the
        // names change. The random flags start at 1, since no rival is ever given flag 0.
        reel.avatar->SetSprite(isLast || !rollFlags ? rival.avatar
                                                    : PlayerInfo::Flag(random.Range(1, PlayerInfo::FlagCount)));
        reel.name->SetText(isLast ? rival.name : NicknameManager::Instance().RandomName());

        // Two loops of 0.05 seconds swell the window and bring it back within 0.1, half a turn, so
        // the next bump starts from the normal size.
        Tweens::Scale(reel.window->transform, BumpScale, BumpSeconds).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
        // The jump goes unseen: the leaving avatar, at -88 in the holder, lands at 0 with the flag
        // that was just there. The slide back to 0 then carries it down and the new flag in.
        reel.holder->transform.SetLocalPosition2D({0, ReelHeight});
        co_await Finished(Tweens::LocalMoveY(reel.holder->transform, 0, TurnSeconds).SetEase(Ease::Linear));
    }
    // Runs once for each rival, as its reel comes to rest.
    HapticHelper::PlayUnthrottled(HapticPreset::MediumImpact);
}

}  // namespace Gonflo
