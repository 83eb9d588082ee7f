/*
 * Shows the win card, on which the level's coins move the player up the ranks. A first show runs
 * for the coins earned, and a second may follow for a multiplied reward. In both, icons fly from a
 * start point to the list while a routine waits in real time and then lets the climb go. When a
 * show ends, its points join the score and the cumulative score, which the next show reads as its
 * starting point, so one show must end before another begins. Whenever the list is hidden, the
 * card shows the player's rank in its place.
 */
#include "competitions/leaderboard/fake_leaderboard.h"

#include "competitions/leaderboard/leaderboard.h"
#include "competitions/leaderboard/leaderboard_layout.h"
#include "economy/currency/coin_ui_parent.h"
#include "economy/currency/reward_manager.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "framework/localization/qz_localization_manager.h"
#include "framework/tweens/mb_transform_tweens.h"
#include "framework/tweens/mb_tween_animation.h"
#include "framework/tweens/mb_ui_tweens.h"
#include "gameplay/flow/score/scores.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr int Rows = 5;
/// Above the middle of the screen, which leaves the rest to the win screen's buttons, and room between the top bar and
/// the ribbon for the stars of a level against the clock.
constexpr float CardY = 90;
constexpr float FadeSeconds = 0.25f;
constexpr float CardFromScale = 0.6f;
constexpr float CardGrowSeconds = 0.3f;
constexpr float FlightSeconds = 1.5f;
constexpr float SecondShowDelay = 0.1f;
constexpr float SecondShowLinger = 3;

// Does nothing when no coin counter is set on the reward manager. Appear lifts the counter and
// OnClosing puts it back, so the two calls have to stay paired.
void LiftCoinCounter(bool lifted) {
    if (CoinUiParent* counter = RewardManager::Instance()->coinUiParent) counter->SetOnTop(lifted);
}

}  // namespace

FakeLeaderboard& FakeLeaderboard::Build(Object& root) {
    auto& screen = root.Add<FakeLeaderboard>();
    Object& content = Kit::Group(root, "Content");
    screen.content = content.Add<CanvasGroup>();
    Kit::Dim(content);
    // The rays are placed from CardY, at 90 + 300 = 390, so they move with the card when that
    // constant changes.
    Kit::Sunburst(content, 2400, Color::White.WithAlpha(0.12f)).At(Anchor::Center, 0, CardY + 300);

    Object& card = Kit::Popup(content, Translate("Level complete!"), {880, 800}).At(Anchor::Center, 0, CardY);
    screen.card = card;
    auto& fade = content.Add<MBTweenCanvasGroup>();
    fade.target = screen.content;
    fade.duration = FadeSeconds;
    fade.ignoreTimeScale = true;
    auto& grow = MBTweenScale::PopIn(card, CardFromScale, CardGrowSeconds);
    screen.appearance = content.Add<MBTweenAnimation>();
    screen.appearance->tweens = {{fade}, {grow}};
    screen.leaderboard = Leaderboard::Build(AddUi(card, "Leaderboard", Place::Center(0, -22).Width(790)), Rows);
    // Only the name is given, so playerFlag stays empty and the player has no flag.
    screen.leaderboard->layout->SetPlayerInfo({Translate("You")});
    // The standing is the reverse of the list: raising true hides it and raising false shows it.
    // Ending a show without hiding the list raises nothing, so the rank does not flash up between
    // two shows.
    screen.leaderboard->visibilityChanged.Subscribe(screen, [&screen](bool listed) { screen.ShowStanding(!listed); });

    Object& standing = Kit::Group(card, "Standing").Hidden();
    screen.standing = standing;
    Kit::Sunburst(standing, 640, Palette::Gold.WithAlpha(0.5f)).At(Anchor::Center, 0, 70);
    Kit::Icon(standing, "Trophy", "icons/trophy", 360).At(Anchor::Center, 0, 80);
    Kit::Text(standing, "Caption", Translate("Your rank"), Type::Plain(TypeSize::Body, Palette::SoftInk))
        .At(Anchor::Center, 0, -165);
    screen.standingRank =
        Kit::Text(standing, "Rank", "", Type::Reward.Sized(TypeSize::Display)).At(Anchor::Center, 0, -275);
    // The rank pops in as it is shown, and goes at once.
    auto& pop = MBTweenScale::PopIn(standing, CardFromScale, CardGrowSeconds);
    auto& show = card.Add<MBTweenAnimation>();
    show.tweens.push_back({pop});
    show.rootToDeactivate = standing;
    auto& hide = card.Add<MBTweenAnimation>();
    hide.rootToDeactivate = standing;
    auto& standingAnimation = card.Add<MBTweenAnimationComposite>();
    standingAnimation.showAnim = show;
    standingAnimation.hideAnim = hide;
    screen.standingAnimation = standingAnimation;
    return screen;
}

void FakeLeaderboard::OnOpening() {
    // Unseen it still stops the finger: the level is over, and leaving now would lose the win.
    content->alpha = 0;
}

void FakeLeaderboard::OnClosing() {
    // Closing in the middle of a climb must still bank its points. This ends the show, which runs
    // the callback that adds them.
    EndShow();
    LiftCoinCounter(false);
}

void FakeLeaderboard::Appear() {
    appearance->SetEndState();
    LiftCoinCounter(true);
}

// The points are added only by the callback, at the end. With a cumulative score of 100 and 50
// points, the list goes from 100 to 150 while the stored score stays 100 until then. The callback
// holds just the number, not the screen. A sum too large for an int stops at the limit.
void FakeLeaderboard::ShowLeaderboard(int points) {
    const int lastScore = CumulatedScore::Get();
    leaderboard->Show(lastScore, SaturatingAdd(lastScore, points), [points] { AddScore(points); });
}

void FakeLeaderboard::EndShow() {
    // Without this test, closing after a show has ended would hide the list a second time and
    // raise its visibility event again.
    if (leaderboard->IsShowing()) leaderboard->HideAndEndLeaderboard(true);
}

void FakeLeaderboard::ShowStanding(bool shown) {
    if (!shown) return standingAnimation->SetBeginStateImmediately();
    // The rank is read from the layout each time the standing is shown, so the text is the one
    // that the climb has just reached.
    standingRank->SetText(fmt::format("#{}", leaderboard->layout->GetPlayerRank()));
    standingAnimation->SetEndState();
}

void FakeLeaderboard::DOMoveStarsToLeaderboard(int starsToSpawn) {
    Appear();
    // The hold comes before the show starts, so the climb waits for the icons. ClimbWhenStarsLand
    // lifts it after 1.5 seconds.
    leaderboard->Pause(true);
    const RewardManager& rewards = *RewardManager::Instance();
    // The points come from coinsEarned, not from starsToSpawn: 3 icons may fly for 50 coins, and
    // the player still gains 50.
    ShowLeaderboard(rewards.coinsEarned);
    StartRoutine(ClimbWhenStarsLand());
    FlyStars(*rewards.coinDestination, starsToSpawn);
}

void FakeLeaderboard::MoveStarsFromX5ToLeaderboard(int starAmount, const RectTransform& startPos, Callback callback) {
    // Ends the first show but keeps the list up. Its points are banked here, before ShowMultiplied
    // reads the cumulative score. If the first show took it from 100 to 150, a further 200 runs
    // from 150 to 350.
    leaderboard->HideAndEndLeaderboard(false);
    StartRoutine(ShowMultiplied(starAmount, std::move(callback)));
    FlyStars(startPos, starAmount);
}

Routine FakeLeaderboard::ClimbWhenStarsLand() {
    co_await RealSeconds(FlightSeconds);
    leaderboard->Pause(false);
}

Routine FakeLeaderboard::ShowMultiplied(int starAmount, Callback callback) {
    co_await RealSeconds(SecondShowDelay);
    ShowLeaderboard(starAmount);
    // The start delay has used 0.1 of the flight's 1.5 seconds, so 1.4 remain. The callback then
    // comes 3 seconds later, about 4.5 seconds after the icons set off.
    co_await RealSeconds(FlightSeconds - SecondShowDelay);
    leaderboard->Pause(false);
    co_await RealSeconds(SecondShowLinger);
    if (callback) callback();
}

void FakeLeaderboard::FlyStars(const RectTransform& start, int count) {
    RewardManager::SpawnUICoins(start, leaderboard->rect, *this, {}, true, false, count, 1);
}

// Raises the level's score and the cumulative one by the same amount. It must run once for each
// show, which Leaderboard ensures by clearing its callback before calling it.
void FakeLeaderboard::AddScore(int points) {
    Score::Set(SaturatingAdd(Score::Get(), points));
    CumulatedScore::Add(points);
}

void FakeLeaderboard::ResetLeaderBoard() {
    Prefs::DeleteKey(LeaderboardConst::PlayerRankLeaderboardKey);
}

}  // namespace Gonflo
