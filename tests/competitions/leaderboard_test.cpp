/*
 * Drives the leaderboard's list of rows through climbs and checks the ranks, scores and names that
 * it shows. A test stores a starting rank in the preferences, shows a layout, which animates from
 * that rank to a better one, and reads the new rank back from the same key. The visible result is
 * judged by where the rows lie, not by the order of the child objects. Time passes just when a
 * test runs frames or seconds, so a check placed straight after a show sees the climb's first
 * moment, and one placed after 8.2 seconds sees its end.
 */
#include "competitions/leaderboard/leaderboard.h"

#include <set>

#include "competitions/leaderboard/leaderboard_layout.h"
#include "competitions/leaderboard/leaderboard_screen.h"
#include "competitions/leaderboard/nickname_manager.h"
#include "engine/storage/prefs.h"
#include "engine/ui/graphics/label.h"
#include "support/world_test.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Gonflo;
using testing::ElementsAre;

namespace {

// The tests write this preference to choose where a climb starts, and read it to learn what the
// climb saved.
constexpr const char* RankKey = LeaderboardConst::PlayerRankLeaderboardKey;

class LeaderboardTest : public Testing::WorldTest {
protected:
    /// Of the rows that lie in `layout`, from the top.
    static std::vector<int> RanksInView(const LeaderboardLayout& layout) {
        // The order of the children says nothing about their place on screen, so they are sorted
        // by depth first.
        auto rows = layout.object.GetAllInChildren<LeaderboardPlayerSlot>();
        std::ranges::sort(rows, {}, &LeaderboardPlayerSlot::Depth);
        std::vector<int> ranks;
        // The range is half open: a row that starts exactly at the layout's lower edge is left
        // out. A view sized for five rows thus gives five ranks, not six.
        for (const LeaderboardPlayerSlot* row : rows)
            if (row->Depth() >= 0 && row->Depth() < layout.rect.Height()) ranks.push_back(row->Rank());
        return ranks;
    }

    // The base class is constructed before this member, so the world is there when the canvas is
    // created. GoogleTest makes a new fixture for each test, and with it a new canvas.
    Object& canvas = Kit::Canvas(Object::Create("Canvas"));
};

// The expected ranks fit a curve that stands at rank 922 for a score of 500, with the step being
// the distance to it in either direction. From 1000 the distance of 78 is cut to 50, giving 950;
// from 930 it is 8, giving 922; from 922 it is 0 and is raised to 3, giving 919; from 910 it is
// 12, giving 898. At rank 2 the least step of 3 would pass the top, so the result stops at 1.
TEST_F(LeaderboardTest, AGainEarnsTheDistanceToTheCurveWithinItsLimits) {
    LeaderboardRankLogic logic({.playerStartRank = 1000, .minRankStep = 3, .maxRankStep = 50, .maxScore = 10000});
    const struct {
        int rank, score, newRank;
    } cases[] = {{1000, 500, 950}, {930, 500, 922}, {922, 500, 919}, {910, 500, 898}, {2, 0, 1}, {1, 0, 1}};
    for (const auto& [rank, score, newRank] : cases) {
        // The rank reaches the logic through the preference and not as an argument, so it must be
        // stored before Initialize.
        Prefs::SetInt(RankKey, rank);
        logic.Initialize(0, score);
        EXPECT_EQ(logic.newRank, newRank) << "from " << rank;
    }
}

TEST_F(LeaderboardTest, RanksRunWithoutGapsOrRepeatsBeforeAndAfterAClimb) {
    auto& layout = AddUi<LeaderboardLayout>(canvas, "Layout");
    // The height decides how many rows RanksInView can find, here five.
    layout.rect.SetPlace(Place::Center().Size(790, layout.HeightOf(5)));
    // Away from the top the player stands in the middle: 2500 lies between 2498 and 2502, and a
    // climb of 3 puts 2497 there. From 900 the climb is 60 ranks, to 840. In the cases that start
    // at 5 or better, the player's own rank heads the list at first.
    const struct {
        int rank;
        std::vector<int> before, after;
    } cases[] = {{2500, {2498, 2499, 2500, 2501, 2502}, {2495, 2496, 2497, 2498, 2499}},
                 {900, {898, 899, 900, 901, 902}, {838, 839, 840, 841, 842}},
                 {6, {4, 5, 6, 7, 8}, {1, 2, 3}},
                 {5, {5, 6, 7, 8, 9}, {1, 2, 3, 4, 5}},
                 {2, {2, 3, 4, 5, 6}, {1, 2, 3, 4, 5}},
                 {1, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}}};
    for (const auto& [rank, before, after] : cases) {
        SCOPED_TRACE(rank);
        Prefs::SetInt(RankKey, rank);
        layout.Show(0, 0, {});
        // This must come before any time runs, as the rows start to move with the first frames.
        EXPECT_EQ(RanksInView(layout), before);
        RunSeconds(8.2f);
        EXPECT_FALSE(layout.IsAnimating());
        EXPECT_EQ(RanksInView(layout), after);
    }
}

// A view taller than the list's own rows, as a tall screen makes the standing's, is filled with rows before and after
// a climb.
TEST_F(LeaderboardTest, AViewTallerThanTheListGetsRowsEnoughToFillIt) {
    auto& layout = AddUi<LeaderboardLayout>(canvas, "Layout");
    layout.rect.SetPlace(Place::Center().Size(790, layout.HeightOf(15)));
    Prefs::SetInt(RankKey, 2500);
    // The same check serves before and after a climb, because it looks for whatever rank is saved
    // at that moment. A failed ASSERT leaves just this lambda, not the test around it.
    const auto expectFull = [&] {
        const std::vector<int> ranks = RanksInView(layout);
        ASSERT_EQ(ranks.size(), 15u);
        for (std::size_t i = 1; i < ranks.size(); ++i) EXPECT_EQ(ranks[i], ranks[i - 1] + 1);
        EXPECT_THAT(ranks, testing::Contains(Prefs::GetInt(RankKey)));
    };
    layout.ShowNoAnim(0);
    expectFull();
    layout.Show(0, 0, {});
    RunSeconds(8.2f);
    EXPECT_LT(Prefs::GetInt(RankKey), 2500);
    expectFull();
}

TEST_F(LeaderboardTest, ThePlayersScoreCountsUpFromTheOldOneAndTheNewRankShowsOnceTheClimbIsOver) {
    auto& layout = AddUi<LeaderboardLayout>(canvas, "Layout");
    const Object& row = *layout.object.Find("Player");
    const Label& score = *row.Find("Score")->Get<Label>();
    const LeaderboardPlayerSlot& player = *row.Get<LeaderboardPlayerSlot>();
    Prefs::SetInt(RankKey, 900);
    layout.Show(40, 140, {});

    std::vector<int> scores;
    // The loop ends when the rank changes. The limit of 1000 samples makes a climb that never ends
    // fail the checks below instead of hanging the test.
    while (player.Rank() == 900 && scores.size() < 1000) {
        scores.push_back(std::stoi(score.Text()));
        RunFrames();
    }
    // The first sample is taken before any frame has run, so it is the old score itself.
    EXPECT_EQ(scores.front(), 40);
    EXPECT_TRUE(std::ranges::is_sorted(scores));
    // The score is complete before the rank changes, which comes when the row has settled in its new place.
    EXPECT_EQ(scores.back(), 140);
    // The row's scale is checked together with the rank, since it must be back at 1 by the time
    // the new rank shows.
    EXPECT_EQ(player.Rank(), 840);
    EXPECT_FLOAT_EQ(player.transform.LocalScale().x, 1);
}

TEST_F(LeaderboardTest, AShowHiddenMidClimbStopsAtOnceAndSavesItsRank) {
    auto& layout = AddUi<LeaderboardLayout>(canvas, "Layout");
    layout.rect.SetPlace(Place::Center().Size(790, layout.HeightOf(5)));
    // The depths are neither sorted nor filtered, so comparing two of these lists compares the
    // same rows one by one, those outside the view included.
    const auto depths = [&layout] {
        std::vector<float> all;
        for (const LeaderboardPlayerSlot* row : layout.object.GetAllInChildren<LeaderboardPlayerSlot>())
            all.push_back(row->Depth());
        return all;
    };
    Prefs::SetInt(RankKey, 900);
    layout.Show(0, 0, {});
    RunSeconds(1);
    layout.Hide();
    // One second is far less than a climb takes, yet the saved rank is already the climb's goal,
    // 900 - 60 = 840.
    EXPECT_EQ(Prefs::GetInt(RankKey), 840);
    const std::vector<float> stopped = depths();
    RunSeconds(3);
    EXPECT_EQ(depths(), stopped);

    // A show that follows is not disturbed by the one that was cut.
    layout.Show(0, 0, {});
    RunSeconds(8.2f);
    // The second show starts from the saved 840 and climbs 60 ranks again, to 780 in the middle of
    // the five rows. Leftover movement from the first show would shift these rows.
    EXPECT_EQ(RanksInView(layout), (std::vector<int>{778, 779, 780, 781, 782}));
    EXPECT_EQ(Prefs::GetInt(RankKey), 780);
}

TEST_F(LeaderboardTest, NoNameIsListedTwiceAtAnyMomentOfAClimb) {
    // The pool has 14 entries but 12 different names, so drawing different positions is not enough
    // to keep the names apart. It is replaced before the layout shows its rows.
    NicknameManager::Instance().pseudoPool = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "A", "B"};
    // As many rows as the pool has names for; a taller view adds rows.
    auto& layout = AddUi<LeaderboardLayout>(canvas, "Layout");
    layout.rect.SetPlace(Place::Center().Size(790, layout.HeightOf(9)));
    layout.Show(0, 5000, {});
    // The ten samples are 0.3 seconds apart, from the start of the climb to 2.7 seconds into it.
    // Rows outside the view are checked too.
    for (int moment = 0; moment < 10; ++moment) {
        std::set<std::string> names;
        for (const LeaderboardPlayerSlot* row : layout.object.GetAllInChildren<LeaderboardPlayerSlot>())
            ASSERT_TRUE(names.insert(row->PlayerName()).second) << row->PlayerName();
        RunSeconds(0.3f);
    }
}

TEST_F(LeaderboardTest, ASkippableShowWaitsForNextAndCallsBackOnce) {
    Leaderboard& leaderboard = Leaderboard::Build(AddUi(canvas, "Leaderboard"), 5);
    leaderboard.skippable = true;
    int ends = 0;
    leaderboard.Show(0, 10, [&] { ++ends; });
    RunSeconds(9);
    // Nine seconds outlast the climb, so it is the missing Next, not a running animation, that
    // holds the callback back.
    EXPECT_EQ(ends, 0);

    leaderboard.SetNextButtonActive(true, 5);
    // The first Next leaves the board and its button visible; the second hides both and calls
    // back.
    leaderboard.Next();
    EXPECT_TRUE(leaderboard.IsVisible() && leaderboard.IsButtonVisible());
    leaderboard.Next();
    EXPECT_FALSE(leaderboard.IsVisible() || leaderboard.IsButtonVisible());
    EXPECT_EQ(ends, 1);
}

TEST_F(LeaderboardTest, TheStandingShowsTheSavedRankAndChangesNothing) {
    Prefs::SetInt(RankKey, 40);
    LeaderboardScreen::Build(AddUi(canvas, "Page"));
    RunSeconds(1);
    // Nine rows with the player in the middle: 40 - 4 to 40 + 4.
    EXPECT_THAT(RanksInView(*FindInScene<LeaderboardLayout>()), ElementsAre(36, 37, 38, 39, 40, 41, 42, 43, 44));
    EXPECT_EQ(Prefs::GetInt(RankKey), 40);
}

TEST_F(LeaderboardTest, OnlyTheFirstLaunchMixesInTheNicknames) {
    const std::size_t stored = NicknameManager().pseudoPool.size();
    // The second term is a third of the stored names, rounded up: 10 names would give (10 + 2) / 3
    // = 4, and a pool of 324.
    EXPECT_EQ(NicknameManager::Instance().pseudoPool.size(), 320 + (stored + 2) / 3);
    NicknameManager nextLaunch;
    // Instance() has to come before this, since the first launch is the one that mixes. The later
    // one keeps the stored names as they are.
    nextLaunch.INIT();
    EXPECT_EQ(nextLaunch.pseudoPool.size(), stored);
}

}  // namespace
