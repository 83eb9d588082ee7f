/*
 * Checks the daily rewards in their several forms: the chests, two kinds of wheel, and the
 * calendar. The configuration given at boot decides which of them the map's daily button or
 * calendar offers. Most tests then tap through the screens as a player would, replace the rewards
 * so that the outcome is known, and read the result from the coins or the stock. The clock is
 * moved by hand to cross midnights. Several tests also cut a reward short by a pause or a change
 * of scene, to see that it is paid once.
 */
#include "economy/boosters/boosters.h"
#include "economy/currency/currency_manager.h"
#include "economy/currency/inventory_types.h"
#include "economy/economy_screen_test.h"
#include "economy/rewards/calendar/daily_reward_controller.h"
#include "economy/rewards/calendar/daily_reward_widget.h"
#include "economy/rewards/chest/daily_reward_manager.h"
#include "economy/rewards/daily/daily_reward_button.h"
#include "economy/rewards/daily/reward_dressing.h"
#include "economy/rewards/daily/reward_popups.h"
#include "economy/rewards/wheel/daily_reward_wheel.h"
#include "economy/rewards/wheel/wheel_disc.h"
#include "economy/rewards/wheel/wheel_system_screen.h"
#include "economy/shop/shop.h"
#include "economy/upgrades/upgrades.h"
#include "engine/core/scenes.h"
#include "engine/platform/clock.h"
#include "engine/storage/prefs.h"
#include "engine/ui/graphics/ui_particles.h"
#include "framework/injection/project_context.h"
#include "framework/inventory/inventory_manager.h"
#include "framework/ui/ui_frame.h"
#include "gameplay/flow/manager/next_scene.h"
#include "gameplay/flow/score/current_level.h"
#include "startup/config/constants.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Gonflo;

namespace {

class DailyRewardsTest : public Testing::EconomyScreenTest {
protected:
    // The first switch alone gives the lucky wheel, and both together give the prize wheel. With
    // an empty configuration the same button opens the chests.
    static constexpr const char* LuckyWheel = R"({"ABTestList": {"NEW_DAILY_REWARDS": true}})";
    static constexpr const char* PrizeWheel =
        R"({"ABTestList": {"NEW_DAILY_REWARDS": true, "NEW_SPINNING_WHEEL": true}})";
    static constexpr const char* Calendar = R"({"DailyRewardConfig": {"isEnabled": true}})";
    // It starts with a comma because BootAt puts it behind the level, inside one JSON object:
    // level 6 gives {"<LevelKey>": 6, "DailyRewardFreeTutorialDone": 1}. The doubled braces in the
    // format there stand for single ones.
    static constexpr const char* TutorialDone = R"(, "DailyRewardFreeTutorialDone": 1)";

    void BootAt(int level, std::string_view configuration, std::string_view morePrefs = "") {
        Boot(configuration, fmt::format(R"({{"{}": {}{}}})", LevelKey, level, morePrefs));
        RunSeconds(0.5f);
    }
    /// Once it is there, and has stopped moving.
    void TapWhenReady(std::string_view name) {
        RunUntil([&] { return CanTap(name); }, 15);
        RunSeconds(0.4f);
        Tap(name);
    }
    // No frame runs between the two calls or after them, so coins found right afterwards were paid
    // by the pause or the resume itself.
    void PauseAndResume() {
        world.SetPaused(true);
        world.SetPaused(false);
    }
    // A negative number turns the clock back.
    static void SkipDays(double days) { Clock::Skip(TimeSpan::FromDays(days)); }
    /// On the map's daily button.
    bool BadgeShows() {
        RunFrames();
        return FindInScene<DailyrewardButton>()
            ->object.GetInChildren<Theme::ChunkyButton>()
            ->badge->object.ActiveSelf();
    }
    static DailyRewardRewardInfo Entry(REWARD_TYPE type, int amount = 1, float weight = 1) {
        DailyRewardRewardInfo entry;
        entry.type = type;
        entry.defaultAmount = amount;
        entry.weight = weight;
        return entry;
    }
};

TEST_F(DailyRewardsTest, TheGateOpensAtTheMidnightAfterTheLastCollect) {
    const DailyRewardChecker gate("Gate");
    Clock::Set(DateTime(2027, 1, 15, 23, 59, 0, DateKind::Local));
    EXPECT_TRUE(gate.IsRewardAvailable());
    gate.SetLastCollectDate(Clock::Now());
    EXPECT_EQ(gate.NextRewardTimeSpan(), TimeSpan::FromMinutes(1));
    // Turning the clock back to before the last collect must not open the gate. It opens at the
    // next midnight, although by then just a minute has passed since the collect.
    SkipDays(-3);
    EXPECT_FALSE(gate.IsRewardAvailable());
    Clock::Set(DateTime(2027, 1, 16, 0, 0, 0, DateKind::Local));
    EXPECT_TRUE(gate.IsRewardAvailable());

    // 46403 is that day.
    const std::pair<const char*, bool> saved[] = {{"46403.5", false}, {"46403,5", false}, {"50000", false},
                                                  {"46402,9", true},  {"46403x", true},   {"nan", true},
                                                  {"1e300", true}};
    // The whole part of the saved number is the day, and a comma serves as well as a point.
    // 46403.5 is noon today, so the gate is closed, and 50000 lies ahead, which closes it too.
    // 46402,9 is late yesterday, so it is open. A text that gives no usable date counts as no
    // collect and leaves the gate open.
    for (const auto& [text, available] : saved) {
        Prefs::SetString("Gate", text);
        EXPECT_EQ(gate.IsRewardAvailable(), available) << text;
    }
}

TEST_F(DailyRewardsTest, ADrawPassesOverWhatCannotBeLooted) {
    BootServices();
    // The setup leaves two skins locked and the moves upgrade at its last level, so that neither
    // of those wedges has anything to give.
    while (Shop::GetLockedItems(Shop::Shapes).size() > 2)
        Shop::UnlockItem(*Shop::GetLockedItems(Shop::Shapes).front(), false, true);
    IncrementalConfig& moves = Upgrades::Instance().Moves();
    while (!moves.IsAtLastLevel()) moves.Upgrade();
    std::vector wedges{Entry(REWARD_TYPE::GOLD, 500, 1000),
                       Entry(REWARD_TYPE::GOLD, 5, 0),
                       Entry(REWARD_TYPE::SKIN),
                       Entry(REWARD_TYPE::BOOSTER_STEEL),
                       Entry(REWARD_TYPE::INCREMENTAL_MOVES, 1, 1000),
                       Entry(REWARD_TYPE::GOLD)};
    // Setup comes after the shop and the upgrades are prepared, because it settles what an entry
    // can give from the state at that moment.
    for (DailyRewardRewardInfo& wedge : wedges) wedge.Setup();
    // Wedges 0 and 4 weigh 1000 against 1 for wedge 5. Could either be drawn, twenty draws would
    // almost surely show it.
    for (int draw = 0; draw < 20; ++draw, RunFrames()) EXPECT_EQ(DailyRewardWheel::GetIndexRewardAmong(wedges), 5);
    wedges.pop_back();
    // With the last wedge gone nothing is left to draw, and the answer is index 1 although its
    // weight is 0.
    EXPECT_EQ(DailyRewardWheel::GetIndexRewardAmong(wedges), 1);

    const WheelPrize prizes[] = {{.probability = 10}, {.probability = 0}, {.probability = 30}};
    // A roll that equals the running sum still belongs to that prize: 10 gives the first. At 10.01
    // the walk passes the prize of weight 0 and ends on the third.
    EXPECT_EQ(WheelPrize::IndexAt(prizes, 10), 0);
    EXPECT_EQ(WheelPrize::IndexAt(prizes, 10.01f), 2);
}

TEST_F(DailyRewardsTest, ADrawThatLandsOnNothingKeepsTheLastDrawOrElseFallsBackToTheFirstPick) {
    std::vector entries{Entry(REWARD_TYPE::GOLD, 5, 0), Entry(REWARD_TYPE::GOLD, 5, 2), Entry(REWARD_TYPE::GOLD, 5, 3)};
    for (DailyRewardRewardInfo& entry : entries) entry.SetupAsCoins();
    // The weights 0, 2 and 3 add up to 0, 2 and 5. A roll of 0 passes the entry without weight, 2
    // is the upper end of the second, 5 that of the third, and 5.01 lies beyond them all.
    EXPECT_EQ(DailyRewardRewardInfo::PickAt(entries, 0), 1);
    EXPECT_EQ(DailyRewardRewardInfo::PickAt(entries, 2), 1);
    EXPECT_EQ(DailyRewardRewardInfo::PickAt(entries, 5), 2);
    EXPECT_EQ(DailyRewardRewardInfo::PickAt(entries, 5.01f), std::nullopt);
    EXPECT_EQ(DailyRewardRewardInfo::FirstLootable(entries), 1);

    // Six chests of 1 to 32 coins, the first never on offer. Without a reward that is certain, weights whose sum
    // overflows put the roll past them all, and the walk lands on nothing.
    const auto chestOf = [](std::optional<int> certain) {
        // The coins double from 1 to 32, so index 3 holds 8. Without a certain index, five weights
        // of 3e38 exceed what a float can hold and their sum is infinite. The test is for a value
        // being present, not for its being other than zero.
        std::vector<DailyRewardRewardInfo> chest;
        for (int coins = 1; coins <= 32; coins *= 2)
            chest.push_back(Entry(REWARD_TYPE::GOLD, coins, certain ? 0 : 3e38f));
        chest.front().weight = 0;
        if (certain) chest[*certain].weight = 1;
        return chest;
    };
    BootAt(6, "{}", TutorialDone);
    // This is the manager's own list, so assigning to it between picks changes the next draw.
    std::vector<DailyRewardRewardInfo>& rewards = DailyRewardManager::Instance()->defaultRewards;
    rewards = chestOf(std::nullopt);
    Tap("DailyReward");
    Tap("Chest 1");
    RunUntil([&] { return CanTap("PickVideo"); }, 15);
    EXPECT_EQ(Coins(), 2) << "the first reward that can be looted";

    // One draw that works is needed here, so that the failing draw after it has a last result to
    // repeat: 8 coins now, and 8 again.
    rewards = chestOf(3);
    TapWhenReady("PickVideo");
    TapWhenReady("Chest 2");
    RunUntil([&] { return CanTap("PickVideo"); }, 15);
    ASSERT_EQ(Coins(), 2 + 8);
    rewards = chestOf(std::nullopt);
    TapWhenReady("PickVideo");
    TapWhenReady("Chest 3");
    RunUntil([&] { return CanTap("PickVideo"); }, 15);
    EXPECT_EQ(Coins(), 2 + 8 + 8) << "the reward of the last draw";
}

TEST_F(DailyRewardsTest, ABoosterBelowItsLevelIsNeitherDrawnNorPaidEvenWithTheNewTutorials) {
    BootServices(R"({"ABTestList": {"NEW_TUTORIALS": true}})");
    GenericBoosterConfig& steel = Boosters::Instance().steel;
    ASSERT_GT(steel.levelIndexRequiredToDisplay, 1);
    CurrentLevel::Set(steel.levelIndexRequiredToDisplay - 1);
    // The new tutorials make the booster available below its level. The checks that follow show
    // that rewards go by the level and not by this.
    EXPECT_TRUE(steel.Available());

    DailyRewardRewardInfo entry = Entry(REWARD_TYPE::BOOSTER_STEEL);
    entry.Setup();
    const WheelPrize prize{.type = SpinningWheelRewardType::BoosterSteel,
                           .fallbackType = SpinningWheelRewardType::Coin};
    EXPECT_FALSE(entry.CanBeLoot());
    EXPECT_EQ(prize.GetPrizeType(), SpinningWheelRewardType::Coin);

    CurrentLevel::Set(steel.levelIndexRequiredToDisplay);
    // The entry has to be set up again to notice the new level, whereas the prize works out its
    // type at each call.
    entry.Setup();
    EXPECT_TRUE(entry.CanBeLoot());
    EXPECT_EQ(prize.GetPrizeType(), SpinningWheelRewardType::BoosterSteel);
}

TEST_F(DailyRewardsTest, WinsLeadToTheMapFromLevelThreeUntilTheFirstFreeSpin) {
    BootServices();
    // Level 3 is the first to lead to the map, and the preference that marks the free spin as done
    // ends the detour.
    CurrentLevel::Set(2);
    EXPECT_EQ(NextScene::AfterWin(), SceneIndex::Level);
    CurrentLevel::Set(3);
    EXPECT_EQ(NextScene::AfterWin(), SceneIndex::ReworkedSagaMap);
    Prefs::SetInt("DailyRewardFreeTutorialDone", 1);
    EXPECT_EQ(NextScene::AfterWin(), SceneIndex::Level);
}

TEST_F(DailyRewardsTest, EachSpinOfTheLuckyWheelWinsAnotherSkin) {
    BootAt(4, LuckyWheel);
    // It has no spin for tickets.
    Framework::Resolve<Framework::InventoryManager>().AddAndSync(InventoryTypes::SpinWheelTickets, 1);
    Tap("DailyReward");
    // The screen has to be open before its rewards can be replaced. It is then closed and opened
    // again before the spin.
    Frame().GetScreen<DailyRewardWheel>()->lootableRewards = {Entry(REWARD_TYPE::SKIN)};
    TapWhenReady("Close");
    Tap("DailyReward");
    const auto locked = Shop::GetLockedItems(Shop::Shapes).size();
    TapWhenReady("Spin");
    EXPECT_FALSE(CanTap("Close"));
    // Each prize is shown on a card over the wheel until it is taken.
    TapWhenReady("Claim");
    TapWhenReady("SpinVideo");
    TapWhenReady("Claim");
    TapWhenReady("Close");
    // Two spins must take two skins off the locked list. The same skin won twice would take off
    // one.
    EXPECT_EQ(Shop::GetLockedItems(Shop::Shapes).size(), locked - 2);
    EXPECT_FALSE(BadgeShows());

    SkipDays(1);
    EXPECT_TRUE(BadgeShows());
    Tap("DailyReward");
    EXPECT_TRUE(CanTap("Spin"));
}

TEST_F(DailyRewardsTest, AFailedVideoSpinsNothing) {
    BootAt(4, R"({"ABTestList": {"NEW_DAILY_REWARDS": true}, "Publisher": {"videos": "fail"}})");
    Tap("DailyReward");
    TapWhenReady("Spin");
    TapWhenReady("Claim");
    TapWhenReady("SpinVideo");
    // The free spin has paid already, so the count is taken after it; the failed video must leave
    // it unchanged.
    const int coins = Coins();
    RunSeconds(3);
    // Both buttons have to come back, or the player would be stuck on the screen.
    EXPECT_TRUE(CanTap("SpinVideo") && CanTap("Close"));
    EXPECT_EQ(Coins(), coins);
}

TEST_F(DailyRewardsTest, ThePrizeWheelGoesFromFreeThroughTicketsToVideosThatPayDouble) {
    BootAt(4, PrizeWheel);
    Framework::Resolve<Framework::InventoryManager>().AddAndSync(InventoryTypes::SpinWheelTickets, 1);
    Tap("DailyReward");
    auto& wheel = *Frame().GetScreen<WheelSystemScreen>();
    // With the other chances at 0, the prize put at index 3 is certain. The disc must then rest at
    // 3 * 45 = 135 degrees; DeltaAngle compares across full turns.
    const auto spinFor = [&](std::string_view button, WheelPrize prize) {
        for (WheelPrize& other : wheel.prizes) other.probability = 0;
        wheel.prizes[3] = prize;
        TapWhenReady(button);
        TapWhenReady("Claim");
        EXPECT_NEAR(DeltaAngle(FindInScene<WheelDisc>()->Angle(), 3 * 45), 0, 0.1f);
    };
    using enum SpinningWheelRewardType;
    spinFor("Spin", {Respin, 1, 1});
    EXPECT_EQ(Coins(), 0);
    // At level 4 the steel booster cannot be given yet, so its fallback pays the 7 coins.
    spinFor("Respin", {.type = BoosterSteel, .amount = 7, .probability = 1, .fallbackType = Coin});
    EXPECT_EQ(Coins(), 7);
    spinFor("SpinTicket", {BoosterFreeze, 2, 1});
    EXPECT_EQ(Boosters::Instance().freeze.Count(), GenericBoosterConfig::InitialCount + 2);
    spinFor("SpinVideo", {Coin, 50, 1});
    // The video doubles its prize: 7 + 2 * 50 = 107.
    EXPECT_EQ(Coins(), 107);
    EXPECT_EQ(Reported("SpinFortuneWheel").size(), 1u);
}

TEST_F(DailyRewardsTest, TheChestPaysOnePickADayAndSellsMore) {
    BootAt(6, "{}", TutorialDone);
    DailyRewardManager::Instance()->defaultRewards.assign(6, Entry(REWARD_TYPE::GOLD, 60));
    // Tickets spin nothing here, so they are no news.
    Framework::Resolve<Framework::InventoryManager>().AddAndSync(InventoryTypes::SpinWheelTickets, 1);
    EXPECT_TRUE(BadgeShows());
    Tap("DailyReward");
    Tap("Chest 1");
    // The free pick is spent on the first chest, so this tap pays nothing and the count below is
    // 60, not 120.
    Tap("Chest 2");
    TapWhenReady("PickVideo");
    EXPECT_EQ(Coins(), 60);
    TapWhenReady("Chest 3");
    TapWhenReady("PickCoins");
    // The second pick brings the coins to 120, and buying a third costs 100 of them.
    EXPECT_EQ(Coins(), 20);
    TapWhenReady("Chest 3");
    TapWhenReady("Decline");
    EXPECT_EQ(Coins(), 80);

    EXPECT_FALSE(BadgeShows());
    Tap("DailyReward");
    // The chests can still be looked at today, but a free pick has to wait for the next day.
    EXPECT_FALSE(CanTap("Chest 1"));
    Tap("Decline");
    SkipDays(1);
    EXPECT_TRUE(BadgeShows());
    Tap("DailyReward");
    EXPECT_TRUE(CanTap("Chest 1"));
}

TEST_F(DailyRewardsTest, ASpinPaysOnceThroughAPauseOrAChangeOfScene) {
    BootAt(4, PrizeWheel);
    Tap("DailyReward");
    auto& prizes = Frame().GetScreen<WheelSystemScreen>()->prizes;
    // With the same prize on all wedges, the sum does not depend on where the wheel stops.
    std::ranges::fill(prizes, WheelPrize{SpinningWheelRewardType::Coin, 50, 1});
    TapWhenReady("Spin");
    PauseAndResume();
    // The pause pays the running spin at once, and the Claim after it must not pay again.
    EXPECT_EQ(Coins(), 50);
    TapWhenReady("Claim");

    TapWhenReady("SpinVideo");
    RunSeconds(3);
    // The scene is loaded while the video's spin is still open. Its card appears in the new scene,
    // and the total is 50 + 2 * 50 = 150.
    Use<Scenes>().Load(Scene());
    TapWhenReady("Claim");
    EXPECT_EQ(Coins(), 150);
}

TEST_F(DailyRewardsTest, OnlyAPickThatWasPaidForIsHandedOverAtAPause) {
    BootAt(6, "{}", TutorialDone);
    DailyRewardManager::Instance()->defaultRewards.assign(6, Entry(REWARD_TYPE::GOLD, 120));
    Tap("DailyReward");
    PauseAndResume();
    // The free pick has not been used, and the player can still make it, so the pause gives
    // nothing.
    EXPECT_EQ(Coins(), 0);
    Tap("Chest 1");
    TapWhenReady("PickCoins");
    PauseAndResume();
    // 120 coins less the price of 100 leave 20, and the pause hands over the paid pick: 20 + 120 =
    // 140. The tap on a chest that follows must not pay it a second time.
    EXPECT_EQ(Coins(), 140);
    TapWhenReady("Chest 1");
    TapWhenReady("Decline");
    EXPECT_EQ(Coins(), 140);
}

TEST_F(DailyRewardsTest, TheCalendarsBadgeComesBackAtMidnight) {
    BootAt(5, Calendar);
    const Object& badge = FindInScene<DailyRewardWidget>()->object.GetInChildren<Theme::ChunkyButton>()->badge->object;
    Tap("Claim");
    EXPECT_FALSE(badge.ActiveSelf());
    // The badge has to return by itself in the running scene, without the screen being opened
    // again.
    SkipDays(1);
    RunFrames();
    EXPECT_TRUE(badge.ActiveSelf());
}

TEST_F(DailyRewardsTest, TheCalendarKeepsMissedDaysAndStartsAgainOnDayEleven) {
    BootAt(5, Calendar);
    DailyRewardController& calendar = *DailyRewardController::Instance();
    Tap("Claim");
    // Claiming day 0 a second time must add nothing, so the coins equal one reward.
    calendar.ClaimReward(0);
    EXPECT_EQ(Coins(), calendar.GetRewardsFor(0).front().Count());
    EXPECT_FALSE(calendar.HasAnyRewardToClaim());

    SkipDays(10);
    // Initialize makes the calendar look at the moved clock. The days missed since the first claim
    // can then be taken with one tap for each.
    calendar.Initialize();
    RunSeconds(0.5f);
    for (int missed = 1; missed < DailyRewardController::COUNT_OF_DAYS; ++missed) Tap("Claim");
    EXPECT_FALSE(CanTap("Claim") || calendar.HasAnyRewardToClaim());

    SkipDays(1);
    calendar.Initialize();
    EXPECT_EQ(calendar.DayOfEvent(), 0);
    EXPECT_TRUE(calendar.HasAnyRewardToClaim());
    // With the clock two days back, nothing may be claimed, although the restarted event had a
    // reward ready.
    SkipDays(-2);
    calendar.Initialize();
    RunSeconds(0.5f);
    EXPECT_FALSE(CanTap("Claim") || calendar.HasAnyRewardToClaim());
}

TEST_F(DailyRewardsTest, TheCalendarsStartSurvivesAShiftedHourAndRestartsWhenUnreadable) {
    BootAt(5, Calendar);
    // Days are counted by the calendar date and not by full 24 hours: from one o'clock two days
    // ago to today's midnight is 47 hours, yet the day is 2. A start that cannot be read gives day
    // 0.
    const std::pair<std::string, int> starts[] = {
        {std::to_string(Clock::Today().AddDays(-2).AddHours(1).ToBinary()), 2},
        {"soon", 0},
        {"4611686018427387903", 0}};
    for (const auto& [text, day] : starts) {
        Prefs::SetString("DailyReward_StartDate", text);
        DailyRewardController::Instance()->Initialize();
        EXPECT_EQ(DailyRewardController::DayOfEvent(), day) << text;
    }
}

TEST_F(DailyRewardsTest, TheSpotlightHoldsTheMapUntilTheCalendarIsTapped) {
    BootAt(5, Calendar);
    Tap("Close");
    // Leaving for the ranking and coming back enters the map anew, which is where the spotlight
    // takes hold.
    Tap("Ranks");
    RunSeconds(3);
    TapWhenReady("Map");
    RunSeconds(1);
    EXPECT_FALSE(CanTap("Play"));
    Tap("Calendar");
    TapWhenReady("Close");
    EXPECT_TRUE(CanTap("Play"));
    EXPECT_FALSE(DailyRewardController::CanDisplayTutorial());
}

TEST_F(DailyRewardsTest, RewardPopupsShowTheirPrizeUntilItIsTaken) {
    BootServices();
    int closed = 0;
    Frame().Open<QuestRewardPopup>({{}, Sprite("icons/coin"), "x3", [&] { ++closed; }});
    EXPECT_TRUE(Shows("x3"));
    TapWhenReady("Claim");
    EXPECT_EQ(closed, 1);

    DailyRewardRewardInfo coins = Entry(REWARD_TYPE::GOLD, 75);
    // The entry has to be set up before the popup can show its amount.
    coins.Setup();
    RewardCollectedPopup::Build(Kit::Canvas(Object::Create("Canvas"))).DisplayPopUp(coins);
    EXPECT_TRUE(Shows("75"));
    TapWhenReady("Claim");
    EXPECT_FALSE(Shows("75"));
}

TEST_F(DailyRewardsTest, ABurstSetOffAndForgottenLeavesOnceItHasPlayedAndIsTakenAgain) {
    BootServices();
    Object& stage = OnCanvas([](Object& root) -> Object& { return root; });
    RewardDressing::PlayBurst(stage);
    // The reference is kept across the burst's end, so that the test can tell later whether the
    // same object comes back.
    const Ref<UiParticles> burst = stage.GetInChildren<UiParticles>();
    ASSERT_TRUE(burst);
    RunSeconds(0.5f);
    EXPECT_TRUE(burst->IsAlive());
    RunSeconds(0.5f);
    EXPECT_EQ(burst->object.Parent(), &stage);

    RunSeconds(0.2f);
    // The burst is still on the stage after 1 second and has left it by 1.2 seconds.
    EXPECT_FALSE(stage.GetInChildren<UiParticles>());
    RewardDressing::PlayBurst(stage);
    RewardDressing::PlayBurst(stage);
    // The first new burst takes the finished one again. The second finds that one busy and gets an
    // object of its own, which makes two.
    EXPECT_EQ(stage.GetInChildren<UiParticles>(), burst.Get());
    EXPECT_THAT(stage.GetAllInChildren<UiParticles>(), testing::SizeIs(2));
    RunSeconds(1.2f);
    EXPECT_THAT(stage.GetAllInChildren<UiParticles>(), testing::IsEmpty());
}

}  // namespace
