/*
 * Boots the services from a JSON configuration and checks what arrives in the singletons the game
 * reads, and what is logged when an entry is refused. Defaults that the boot works from, such as
 * miniGamesOrderDefault and levelLists, have to be set before it. The component tests at the end
 * need no boot: they write to the hub directly, then switch an object off and on to make it choose
 * its variant again.
 */
#include "engine/storage/prefs.h"
#include "engine/ui/ui.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"
#include "startup/config/level_manager.h"
#include "startup/feature_switches.h"
#include "startup/game_test.h"

using namespace Engine;
using namespace Gonflo;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

namespace {

// Both references are bound while the fixture is built, before any boot, so the tests rely on the
// boot writing into these same objects.
struct ConfigurationTest : Testing::GameTest {
    ABTestHandlerSO& hub = ABTestHandlerSO::Instance();
    GlobalVariables& globals = GlobalVariables::Instance();
};

TEST_F(ConfigurationTest, ARecordTakesTheValuesItIsGivenAndKeepsItsOtherDefaults) {
    BootServices(R"({"QW_FeverMode": {"blendMaterial": true, "time": 4.5}, "GameConfig": {"moves_in_transition": 2},
        "QW_lostMoves": {"lostMovesByEnemy": 1}, "ABTestList": {"PRE_LEVEL_BOOSTER_FREQ": [4, 3, 9]},
        "CounterNoOverrideMaxEnemyHardLevel": {"ActivatedOnAndroid": true},
        "UseRemoteMiniGamesList": {"ActivatedOnAndroid": false},
        "TeamLeaderboardConfig": {"TeamLeaderboard": true, "EventDurationDays": 3.5, "WinHardLevelPoints": 8}})");

    EXPECT_TRUE(hub.feverMode.blendMaterial);
    EXPECT_EQ(hub.feverMode.time, 4.5f);
    EXPECT_EQ(hub.feverMode.startLvl, 3);
    EXPECT_EQ(globals.gameConfig.moves_in_transition, 2);
    EXPECT_EQ(hub.lostMovesByEnemy, 1);
    // One list feeds several fields: [4, 3, 9] gives first level 4 and frequency 3, with the
    // feature expected on.
    EXPECT_TRUE(hub.PRE_LEVEL_BOOSTER);
    EXPECT_EQ(hub.PRE_LEVEL_BOOSTER_FIRST_LEVEL, 4);
    EXPECT_EQ(hub.PRE_LEVEL_BOOSTER_FREQUENCY, 3);
    EXPECT_FALSE(hub.HARDER_LEVEL_OVERRIDE_ENNEMY_CAP);
    EXPECT_TRUE(hub.useRemoteMiniGamesList.ACTIVATED());
    const TeamLeaderboardConfig& team = hub.teamLeaderboard;
    EXPECT_TRUE(team.TeamLeaderboard);
    EXPECT_EQ(team.EventDurationDays, 3.5f);
    EXPECT_EQ(team.WinHardLevelPoints, 8);
    EXPECT_EQ(team.EventCooldownDays, 2.f);
    EXPECT_EQ(team.RequiredEventPoints, 1000);
    EXPECT_TRUE(team.NoInternetPanel);
}

/// The names that cohorts use. Renaming a record's type disconnects it from every cohort that names it.
constexpr const char* RecordNames[] = {
    "NotifMinutesTest",
    "CounterNoOverrideMaxEnemyHardLevel",
    "FixChurnLevels",
    "Energy",
    "MiniGamesQZFixCollision",
    "IncrementalMovesInTransitions",
    "Fps30Android60iOS",
    "MiniGamesProgressionAtEnd",
    "PopupReviveCanBeClosed",
    "HideBannerInGameOnly",
    "MiniGamesBadgeInGame",
    "MiniGamesFrequency",
    "MiniGamesUIButtonBack",
    "RvForMiniGames",
    "MiniGamesCarousel",
    "UseRemoteMiniGamesList",
    "MiniGamesOrder",
    "UnlockMiniGames",
    "EnemySpeedCoef",
    "LockValueCoef",
    "EnemyExplosionTimeCoef",
    "TutorialSettings2",
    "BalloonSettings",
    "NoRopeSounds",
    "NoRopeHaptics",
    "ShowBannerLogic",
    "InflateSlower",
    "InflateSpeedCoef",
    "GradientBalloon",
    "GameConfig",
    "AnalyticsLogs",
    "RemoteLoopConfig",
    "AutoQualitySettings",
    "QuickWinsV1",
    "QuickWinsV2",
    "QW_Inflation",
    "QW_Weight",
    "QW_lostMoves",
    "QW_BallRotation",
    "QW_BallSpeed",
    "QW_Rope",
    "QW_UIPowerups",
    "QW_InGameModes",
    "QW_FeverMode",
    "QW_BombMode",
    "QW_HardLevels",
    "QW_LoadingScreen",
    "QW_TopBorder",
    "QW_MiniGamesPopup",
    "TestFixs",
    "QW_Juiciness",
    "QW_BallSelect",
    "QW_BonusLevel",
    "QW_GameBackground",
    "QW_BallText",
    "QW_PuzzleLevel",
    "QW_Missions",
    "QW_NoAdsReward",
    "QW_BannerAd",
    "LevelColorTest",
    "RVUpgradeWhenNoCoinsTest",
    "SkipItTest",
    "TimeCounterConfig",
    "DioramaConfig",
    "LifeEnergyConfig",
    "DailyRewardConfig",
    "BattlePassRemoteConfig",
    "MovesDifficultyTest",
    "BrassfoldMasterTest",
    "VisualRework",
    "IncrementalTest",
    "TeamLeaderboardConfig",
    "ABTestList",
    "ABTCoinsPrice",
};

// Gives each record the number 0, which is no object, so a record that is asked for answers with a
// warning that carries its name. The match is one to one: a renamed record would leave its old
// name here without such a warning, and the test fails.
TEST_F(ConfigurationTest, EveryRecordIsAskedForByItsName) {
    Json configuration = Json::Object();
    for (const char* name : RecordNames) configuration.Set(name, 0);
    BootServices(configuration.Dump());

    std::vector<testing::Matcher<std::string>> keptDefaults;
    // The leading space anchors the name, so that a longer name with the same ending cannot match
    // in its place.
    for (const char* name : RecordNames) keptDefaults.push_back(HasSubstr(fmt::format(" {} is not an object", name)));
    EXPECT_THAT(TakeLog(Log::Level::Warning), UnorderedElementsAreArray(keptDefaults));
    EXPECT_EQ(hub.balloonSettings.MaxInflationSize, 6.9f);
    EXPECT_EQ(globals.gameConfig.moves_in_transition, 7);
    EXPECT_EQ(hub.brassfoldMaster.levelStepCount, 4);
}

TEST_F(ConfigurationTest, WhatDoesNotFitIsNamedOnceAndKeepsItsDefault) {
    // ABTCoinsPrice and AutoQualityData are empty objects and draw no warning below. The rest
    // covers an unknown record, a record that is no object, an unknown field, a number too large
    // for an int, text for a number, a bad list element and a negative duration.
    BootServices(R"({"NoSuchRecord": {}, "QW_Rope": 3, "ABTCoinsPrice": {}, "AutoQualityData": {},
        "QW_BombMode": {"bombs": 1, "startLvl": 1e30, "bombRadius": "big", "shotCount": 5},
        "QW_PuzzleLevel": {"puzzleLevelRooms": [1, "two"]}, "Publisher": {"adSeconds": -1}})");

    EXPECT_THAT(TakeLog(Log::Level::Warning),
                UnorderedElementsAre(HasSubstr("NoSuchRecord"), HasSubstr("QW_Rope"), HasSubstr("QW_BombMode.bombs"),
                                     HasSubstr("QW_BombMode.startLvl"), HasSubstr("QW_BombMode.bombRadius"),
                                     HasSubstr("puzzleLevelRooms"), HasSubstr("Publisher.adSeconds")));
    EXPECT_EQ(hub.bombMode.startLvl, 3);
    EXPECT_EQ(hub.bombMode.shotCount, 5);
    // One bad element refuses the whole list: [1, "two"] leaves the default 6, not a list with 1.
    EXPECT_THAT(hub.puzzleLvl.puzzleLevelRooms, ElementsAre(6));
}

TEST_F(ConfigurationTest, ChinaIgnoresTheListButNotTheRecords) {
    BootServices(R"({"Publisher": {"china": true}, "ABTestList": {"NO_ADS": true}, "QW_Weight": {"weightFactor": 2}})");
    EXPECT_FALSE(hub.NO_ADS);
    EXPECT_EQ(hub.weight.weightFactor, 2);
}

TEST_F(ConfigurationTest, MiniGamesFollowTheRemoteOrderAndFallBackOnTheDefaultOne) {
    // Set before the boot, because the remote order is held against these names there.
    globals.miniGamesOrderDefault = {"A", "B", "C"};
    BootServices(R"({"MiniGamesOrder": {"miniGamesList": ["C", "Gone"]},
                     "MiniGamesFrequency": {"miniGameFreqOnSagaMap_android": 0}})");

    EXPECT_EQ(hub.miniGameFreqOnSagaMap, 5);
    // Level 5 is step 0, level 10 step 1, and so on. Step 0 has C from the remote order, as do the
    // levels before it. Gone is unknown, and from there the names agree with the default order at
    // the step modulo three: step 1 gives B, step 2 C, step 4 B.
    for (const auto& [level, name] : {std::pair{-7, "C"}, {2, "C"}, {5, "C"}, {10, "B"}, {15, "C"}, {25, "B"}})
        EXPECT_EQ(globals.GetMiniGameName(level), name) << level;

    globals.OrderMiniGames({"A", "A", "A", "A", "Gone"});
    EXPECT_EQ(globals.GetMiniGameName(25), "B");
    globals.miniGamesOrderDefault.clear();
    globals.OrderMiniGames({});
    EXPECT_EQ(globals.GetMiniGameLevel(5), "");
}

TEST_F(ConfigurationTest, AnOrderLongerThanTheMapCanHoldIsCut) {
    const Json names = Json::Array(std::vector<Json>(5000, Json("Merge")));
    BootServices(Json::Object({{"MiniGamesOrder", Json::Object({{"miniGamesList", names}})}}).Dump());
    EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre(HasSubstr("MiniGamesOrder.miniGamesList")));
    // The 5000 names are cut to 100 levels with a single warning. At five levels a step, the last
    // one is level 500.
    EXPECT_EQ(globals.MiniGameLevelsLength(), 100);
    EXPECT_EQ(globals.GetMiniGameName(500), "Merge");
}

TEST_F(ConfigurationTest, TheNamedLevelListPlaysItsTutorialsOnceAndItsRoomsForEver) {
    LevelManager& levels = LevelManager::Instance();
    // In Second the last three lists are tutorials, rooms and bonuses; First has one tutorial and
    // no rooms.
    levels.levelLists = {{"First", {}, {"only"}}, {"Second", {}, {"t1", "t2"}, {"m1", "m2", "m3"}, {"b1", "b2", "b3"}}};
    BootServices(R"({"ABTestList": {"LEVEL_LIST_NAME": "Second"}})");

    std::vector<std::string> paths;
    for (int position = 0; position <= 7; ++position) paths.push_back(levels.GetLevelPath(position));
    // Position 0 has no level, 1 and 2 are the tutorials, and from 3 on the rooms repeat: for
    // position 6, 6 - 2 - 1 = 3, modulo 3 is 0, so m1 again.
    EXPECT_THAT(paths, ElementsAre("", "t1", "t2", "m1", "m2", "m3", "m1", "m2"));
    EXPECT_EQ(levels.GetLevelBonus(7), "b2");
    // Without tutorials the rooms start at position 1: for 4, (4 - 1) modulo 3 is 0, so m1.
    levels.tutoLevel = false;
    EXPECT_EQ(levels.GetLevelPath(4), "m1");

    levels.tutoLevel = true;
    // The case of the name matters. An unknown name is logged and the first list is used, whose
    // single level serves position 9 too.
    levels.INIT_LEVEL_MANAGER("second");
    EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre(HasSubstr("second")));
    EXPECT_EQ(levels.GetLevelPath(9), "only");
    EXPECT_EQ(levels.GetLevelBonus(0), "");
}

TEST_F(ConfigurationTest, TheLoadingScreenShowsTheVariantOfTheLaunchBefore) {
    // No variant has been saved yet, so the first one is shown; type 1 is only stored, for the
    // next launch.
    Launch(R"({"QW_LoadingScreen": {"loadingScreenType": 1}})");
    std::set<std::size_t> shown;
    // RunUntil asks this before each frame, so it collects the variants while the loading screen
    // is still there.
    RunUntil([&] {
        for (const LoadingScreensSwitch* screens : FindAllInScene<LoadingScreensSwitch>())
            for (std::size_t index = 0; index < screens->variants.size(); ++index)
                if (screens->variants[index]->ActiveSelf()) shown.insert(index);
        return Scene() > 2;
    });
    EXPECT_THAT(shown, ElementsAre(0));
    EXPECT_EQ(Prefs::GetInt("loadingScreenType"), 1);
}

TEST_F(ConfigurationTest, ABackgroundThatIsNotThereGivesTheFirst) {
    auto& background = Instantiate("Background", nullptr, [](Object& root) -> GameBGSwitch& {
        auto& chooser = root.Add<GameBGSwitch>();
        chooser.image = root.Add<Image>();
        chooser.bgImages = {"icons/coin", "icons/key"};
        return chooser;
    });
    const auto chosenFor = [&](std::vector<int> allowed) {
        hub.gameBG.bgList = std::move(allowed);
        background.object.SetActive(false);
        background.object.SetActive(true);
        return background.image->GetSprite().Name();
    };
    EXPECT_EQ(chosenFor({1}), "icons/key");
    // An empty list, an index past the two images and a negative one all end at image 0.
    for (const std::vector<int>& odd : {std::vector<int>{}, {2}, {-1}}) EXPECT_EQ(chosenFor(odd), "icons/coin");
}

TEST_F(ConfigurationTest, ASwitchShowsTheVariantOfItsNumberAndNoneForAnother) {
    auto& looks = Instantiate("Boosters", nullptr, [](Object& root) -> PowerupBtnsSwitch& {
        auto& variants = root.Add<PowerupBtnsSwitch>();
        for (int look = 0; look < 3; ++look) variants.variants.emplace_back(AddUi(root, "Look"));
        return variants;
    });
    // -1 and 3 lie just outside the three variants; no look equals them, so none may be active.
    for (const int type : {-1, 0, 1, 2, 3}) {
        hub.uiPowerups.PowerupButtonsType = type;
        looks.object.SetActive(false);
        looks.object.SetActive(true);
        for (int look = 0; look < 3; ++look) EXPECT_EQ(looks.variants[look]->ActiveSelf(), look == type) << type;
    }
}

TEST_F(ConfigurationTest, TheBareTopBorderKeepsWhereTheMovesWereMoved) {
    auto& border = Instantiate("TopBorder", nullptr, [](Object& root) -> TopBorderScreensSwitch& {
        auto& variant = root.Add<TopBorderScreensSwitch>();
        variant.background = AddUi(root, "Band");
        variant.movesContainer = RectOf(AddUi(root, "Moves", Place::Top(40, -20)));
        return variant;
    });
    const auto shownWith = [&](int type) {
        hub.topBorder.topborderType = type;
        border.object.SetActive(false);
        border.object.SetActive(true);
        return border.background->ActiveSelf();
    };
    EXPECT_TRUE(shownWith(0));
    // Type 0 moves the container from y -20 to -78. The bare types hide the band and leave the
    // container there, neither moving it back nor moving it again.
    EXPECT_EQ(border.movesContainer->AnchoredPosition(), Vec2(40, -78));
    EXPECT_FALSE(shownWith(1));
    EXPECT_FALSE(shownWith(7));
    EXPECT_EQ(border.movesContainer->AnchoredPosition(), Vec2(40, -78));
}

}  // namespace
