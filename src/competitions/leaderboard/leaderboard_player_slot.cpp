/*
 * Builds one row and shows a contestant in it. The parts that both kinds of row share come from
 * Build, and AddPlayerParts adds the name field, the score and the sparkles to the player's alone,
 * so UpdateScore and OnValidation must not be called on another row. Initialize sets who is shown,
 * Refresh the rank and its looks, and SetDepth the place, so a row can change rank or move and
 * keep its contestant. An edited name is saved and then passed on by an event.
 */
#include "competitions/leaderboard/leaderboard_player_slot.h"

#include "engine/storage/prefs.h"
#include "engine/tween/tweens.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr float CornerRadius = 38;
constexpr float NameLeft = 232;
// Limits only what is typed into the player's field; generated names do not go through it.
constexpr int LongestName = 14;
constexpr TextStyle RowText = Type::Plain(TypeSize::Body);

}  // namespace

LeaderboardPlayerSlot& LeaderboardPlayerSlot::Build(Object& root, bool isPlayer) {
    // The pivot in the middle lets the row scale evenly about its centre. Depth and SetDepth make
    // up for it with half the height.
    RectOf(root).SetPlace(Place::TopBar(Height).Pivot(Anchor::Center));
    auto& slot = root.Add<LeaderboardPlayerSlot>();
    slot.isPlayer = isPlayer;
    if (isPlayer)
        slot.background = Kit::ListRow(root, "Background", true).Fill();
    else
        slot.background = Kit::Panel(root, "Background", {}, Color::White, CornerRadius).Fill();

    const auto pill = Kit::Panel(root, "Rank", {184, 72}, Color::White, Box::Round).At(Anchor::Left, 112);
    slot.rankBackground = pill;
    slot.rankTxt = Kit::Text(pill, "Number", "", RowText.Sized(44)).Fill({16, 0});
    slot.medal = Kit::Icon(pill, "Medal", "", 76).At(Anchor::Left, 12);
    // The player's name ends further from the right edge, to leave room for the flag, the score
    // and the trophy.
    slot.playerName =
        Kit::Text(root, "Name", "", RowText.Aligned(TextAlign::Left)).Fill({NameLeft, 0, isPlayer ? 270.f : 140.f, 0});
    slot.flagIcon = Kit::Icon(root, "Flag", "", 84).At(Anchor::Right, -74);
    // Comes last, because it builds on the name label and moves the flag that were made above.
    if (isPlayer) slot.AddPlayerParts();
    return slot;
}

void LeaderboardPlayerSlot::AddPlayerParts() {
    playerNameInputField = AddUi<InputField>(object, "PlayerName", playerName->rect.GetPlace(), *playerName);
    playerNameInputField->characterLimit = LongestName;
    playerNameInputField->editEnded.Subscribe(*this, &LeaderboardPlayerSlot::OnPlayerNameChanged);
    flagIcon->rect.SetPlace(Place::Right(-270).Size(60));
    score = Kit::Text(object, "Score", "", RowText.Aligned(TextAlign::Right)).Size(150, Height).At(Anchor::Right, -180);
    Kit::Icon(object, "Trophy", "icons/trophy", 72).At(Anchor::Right, -60);
    fxValidation =
        Kit::Add<UiParticles>(object, "Sparkles", {},
                              Kit::SparkleBurst({.count = 26,
                                                 .area = {760, 70},
                                                 .lifetime = {0.5f, 1},
                                                 .speed = {120, 420},
                                                 .size = {36, 76},
                                                 .palette = {Color::White, Palette::Yellow, Palette::Gold}}));
    // Over the row's background, under its words, which must stay readable while it sparkles.
    fxValidation->object.SetSiblingIndex(1);
}

void LeaderboardPlayerSlot::Initialize(const LeaderboardPlayerInfo& playerInfo) {
    // The player's name is set through the field, so that editing starts from the name shown.
    if (isPlayer)
        playerNameInputField->SetText(playerInfo.playerName);
    else
        playerName->SetText(playerInfo.playerName);
    flagIcon->SetSprite(playerInfo.playerFlag);
    // A climb that is stopped part way leaves the player's row enlarged, and this undoes it for
    // the next show.
    transform.SetLocalScale(1);
}

void LeaderboardPlayerSlot::Refresh(int newRank, const LeaderboardRankData& looks) {
    rank = newRank;
    rankTxt->SetText(fmt::format("#{}", rank));
    const LeaderboardBackgroundColors colors = looks.GetBackgroundColorsByRank(rank, isPlayer);
    background->color = colors.backgroundColor;
    rankBackground->color = colors.rankBackgroundColor;
    medal->SetSprite(looks.GetMedalByRank(rank));
    // Needs the medal's sprite set first. With a medal, the number starts at 44 instead of 16 to
    // make way for it.
    rankTxt->rect.SetPlace(Place::Fill({medal->GetSprite() ? 44.f : 16.f, 0, 16, 0}));
}

const std::string& LeaderboardPlayerSlot::PlayerName() const {
    return playerName->Text();
}

void LeaderboardPlayerSlot::UpdateScore(int value) {
    score->SetText(std::to_string(value));
}

void LeaderboardPlayerSlot::OnValidation() {
    fxValidation->Play();
    Tweens::PunchScale(rankBackground->transform, Vec3(0.3f), 0.5f, 5).Unscaled().SurviveKillAll();
}

float LeaderboardPlayerSlot::Depth() const {
    // The inverse of SetDepth. Positions grow upwards and are measured to the row's middle: at a
    // depth of 118, y is -118 - 54 = -172, and 172 - 54 gives 118 again.
    return -rect.AnchoredPosition().y - Height / 2;
}

void LeaderboardPlayerSlot::SetDepth(float depth) {
    rect.SetAnchoredPosition({0, -depth - Height / 2});
}

void LeaderboardPlayerSlot::OnPlayerNameChanged(const std::string& newName) {
    Prefs::SetString(LeaderboardConst::PlayerNameLeaderboardKey, newName);
    playerNameChanged.Raise(newName);
}

}  // namespace Gonflo
