/*
 * Runs a show of the leaderboard as a chain of routines. Show works out the ranks, fills the rows
 * and starts Launch, which either waits for a moment at the first rank or hands over to Climb.
 * Climb lifts the player's row, lets PassContestants scroll the others down beneath it, then sets
 * it down among those it overtook. Every way out of a show goes through EndShow, which saves the
 * new rank once.
 */
#include "competitions/leaderboard/leaderboard_layout.h"

#include "engine/tween/ease.h"
#include "publisher/publisher.h"
#include "startup/telemetry/qz_analytics.h"

using namespace Engine;

namespace Gonflo {
namespace {

using LeaderboardConst::FirstRank;

constexpr float FirstPlaceDuration = 1.5f;
constexpr float DelayBetweenAnimPhase = 0.3f;
/// Above 1, the first contestants fly by and the last are passed slowly.
constexpr float RankStepPower = 1.3f;

}  // namespace

LeaderboardLayout::LeaderboardLayout() {
    // Without this, the next Fill would put the old name back into the row. An edit lasts here
    // until SetPlayerInfo replaces it.
    layoutUI.PlayerSlot().playerNameChanged.Subscribe(
        *this, [this](const std::string& name) { playerInfo.playerName = name; });
}

void LeaderboardLayout::Show(int previousScore, int newScore, std::function<void()> onComplete) {
    // Must come before Initialize: it saves the rank of a climb that is cut short, and Initialize
    // then reads that rank as the new starting point.
    EndShow();
    isAnimating = true;
    rankLogic.Initialize(previousScore, newScore);
    SendEvent("show_leaderboard");
    layoutUI.Fill(playerInfo);
    show = StartRoutine(Launch(std::move(onComplete)));
}

void LeaderboardLayout::ShowNoAnim(int score) {
    EndShow();
    rankLogic.Initialize(score, score);
    layoutUI.Fill(playerInfo);
}

void LeaderboardLayout::Hide() {
    EndShow();
    SendEvent("hide_leaderboard");
}

void LeaderboardLayout::EndShow() {
    // The exchange makes a second call do nothing. It also keeps ShowNoAnim from saving, since
    // that never sets the flag.
    if (!std::exchange(isAnimating, false)) return;
    show.Stop();
    rankLogic.SaveNewRank();
}

void LeaderboardLayout::SendEvent(std::string eventName) const {
    const Publisher& publisher = Publisher::Instance();
    QZAnalytics::TrackCustomEvent(std::move(eventName),
                                  Json::Object({{"level_number", publisher.RecordedLevel()},
                                                {"game_count", std::to_string(publisher.GameCount())},
                                                {"previous_rank", rankLogic.playerRank},
                                                {"new_rank", rankLogic.newRank}}),
                                  "custom");
}

Routine LeaderboardLayout::Launch(std::function<void()> onComplete) {
    // There is nobody left to pass at the first rank, so the row is just shown for a while, and
    // `paused` is not consulted.
    if (rankLogic.playerRank == FirstRank) {
        co_await RealSeconds(FirstPlaceDuration);
    } else {
        co_await Until([this] { return !paused; });
        co_await Climb();
    }
    // Comes before the callback, which therefore finds the rank saved and IsAnimating false.
    EndShow();
    if (onComplete) onComplete();
}

Routine LeaderboardLayout::Climb() {
    const LeaderboardAnimationData& timing = data.animationData;
    // The player's row lifts off, and those below close the gap behind it.
    co_await Move(layoutUI.SlotsFrom(rankLogic.playerRank), -layoutUI.Pitch(), timing.playerUpScaleFactor,
                  timing.playerUpScaleDuration);
    co_await PassContestants();
    co_await RealSeconds(DelayBetweenAnimPhase);

    // On a climb from 20 to 15, the rows that read 15 to 19 now read 16 to 20, which leaves 15
    // free for the player. The move that follows opens the gap for the row.
    layoutUI.DemoteOvertaken();
    co_await Move(layoutUI.SlotsFrom(rankLogic.newRank), layoutUI.Pitch(), 1, timing.playerDownScaleDuration);
    co_await RealSeconds(DelayBetweenAnimPhase);

    rankUpdated.Raise();
    layoutUI.RefreshPlayerRank();
    co_await RealSeconds(timing.waitingTime);
}

Routine LeaderboardLayout::PassContestants() {
    LeaderboardPlayerSlot& player = layoutUI.PlayerSlot();
    const int steps = rankLogic.RankStep();
    float elapsed = 0;
    float planned = 0;
    for (int step = 0; step < steps; ++step) {
        const float share = Eased(Ease::OutQuad, float(step) / float(steps));
        // The share stops short of 1, since the last step gives (steps - 1) / steps. The exact
        // final score is set after the loop.
        player.UpdateScore(RoundToInt(Lerp(float(rankLogic.previousScore), float(rankLogic.newScore), share)));

        // Divides the time that is left by a power of the steps that are left. With 2 steps in 2
        // seconds, the first gets 2 / 2^1.3, about 0.81 seconds, and the last divides by 1 and
        // gets all the rest.
        const float stepTime = (data.animationData.duration - elapsed) / std::pow(float(steps - step), RankStepPower);
        planned += stepTime;
        // Steps shorter than a frame put the climb behind its plan, and it catches up by jumping.
        const float startedAt = Time::UnscaledNow();
        co_await Move(layoutUI.SlotsFrom(FirstRank), layoutUI.Pitch(), data.animationData.playerUpScaleFactor,
                      elapsed <= planned ? stepTime : 0);
        elapsed += Time::UnscaledNow() - startedAt;
        layoutUI.SwitchLastSlotIndex();
    }
    player.UpdateScore(rankLogic.newScore);
}

// Takes its own list of rows, so that reordering the layout's list does not disturb it. Each depth
// is worked out from the starting one, not added up frame by frame, so rows end exactly `distance`
// lower. With zero seconds or less it finishes at once, without waiting for a frame.
Routine LeaderboardLayout::Move(LeaderboardLayoutUI::Slots slots, float distance, float playerScale, float seconds) {
    Transform& player = layoutUI.PlayerSlot().transform;
    const float startScale = player.LocalScale().x;
    std::vector<float> startDepths;
    for (const auto& slot : slots) startDepths.push_back(slot->Depth());

    for (float spent = 0;; spent += Time::Delta()) {
        const float share = spent < seconds ? spent / seconds : 1;
        for (std::size_t i = 0; i < slots.size(); ++i) slots[i]->SetDepth(startDepths[i] + distance * share);
        player.SetLocalScale(Lerp(startScale, playerScale, share));
        if (spent >= seconds) co_return;
        co_await NextFrame();
    }
}

}  // namespace Gonflo
