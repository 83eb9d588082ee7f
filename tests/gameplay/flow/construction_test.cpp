/*
 * Checks how a level is put together: which rooms are planned, how they are stacked, and what
 * locks, enemies, moves and colours they get. Most tests boot the game, replace the room list or
 * the settings on the shared singletons and reload, because such changes take effect when the
 * level is built again. Planning and colours are also tested directly after BootServices, without
 * building a level. The last two tests read room descriptions themselves, the shipped ones and
 * some broken ones.
 */
#include "engine/storage/resources.h"
#include "framework/assets/guid_mapper.h"
#include "framework/utility/qz_resources.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/flow/colors/color_manager.h"
#include "gameplay/flow/level_test.h"
#include "gameplay/flow/manager/level_plan.h"
#include "gameplay/flow/manager/lock_values.h"
#include "gameplay/flow/room/level_progression.h"
#include "gameplay/flow/score/forced_level.h"
#include "gameplay/locks/rope_bar.h"
#include "gameplay/locks/rope_end_chest.h"
#include "gameplay/rooms/room_loader.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"
#include "startup/config/level_manager.h"

using namespace Engine;
using namespace Gonflo;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class ConstructionTest : public Testing::LevelTest {
protected:
    /// Makes these descriptions the rooms of every level from the second on.
    void UseRooms(const std::vector<std::string>& descriptions) {
        std::vector<std::string>& paths = List().levelsPath = {};
        // Rooms are registered as "0", "1" and so on, since the size is read before the path is
        // added. A later call reuses these names and so replaces the earlier rooms.
        for (const std::string& text : descriptions)
            QZResources::Register<Level>(paths.emplace_back(std::to_string(paths.size())),
                                         [text](Object& root) -> Level& {
                                             // The text is captured by value because this runs at
                                             // the next reload, when the caller's list may be
                                             // gone, as the one in UseLocks is.
                                             Level& room = root.Add<Level>();
                                             RoomLoader::Furnish(room, Json::Parse(text));
                                             return room;
                                         });
    }

    void UseLocks(const std::vector<int>& values) {
        std::vector<std::string> rooms;
        // Doubled braces are fmt's escape for literal ones: 30 becomes {"lock": 30}.
        for (const int value : values) rooms.push_back(fmt::format(R"({{"lock": {}}})", value));
        UseRooms(rooms);
    }

    static std::vector<int> EnemyCounts() {
        std::vector<int> counts;
        for (const Level* room : Game().Rooms()) counts.push_back(int(room->object.GetAllInChildren<Enemy>().size()));
        return counts;
    }

    static LevelList& List() { return LevelManager::Instance().levelLists.front(); }
    static ABTestHandlerSO& Hub() { return ABTestHandlerSO::Instance(); }
};

TEST_F(ConstructionTest, StacksRoomsThatDoubleInSizeAndValue) {
    Boot();
    UseLocks({30, 20, 20, 20});
    ReloadAt(2);

    // A room adds its authored value times its scale to the lock below: 30, then 30 + 20 * 2 = 70,
    // then 70 + 20 * 4 = 150. The top one would reach 150 + 20 * 8 = 310 but is relieved by 100,
    // which leaves 210.
    EXPECT_THAT(LockValues(), ElementsAre(30, 70, 150, 210));
    // The steps double with the rooms: 19.25, 38.5, 77.
    const float heights[] = {0, 19.25f, 57.75f, 134.75f};
    for (int index = 0; index < 4; ++index) {
        const Level& room = *Game().Rooms()[index];
        EXPECT_FLOAT_EQ(room.transform.Position().y, heights[index]);
        EXPECT_FLOAT_EQ(room.transform.LocalScale().x, float(1 << index));
        EXPECT_EQ(room.Floor()->ActiveSelf(), index == 0);
    }
    EXPECT_EQ(Game().levelEnd->object.Parent(), &Game().Rooms().back()->object);
    EXPECT_EQ(Game().levelEnd->object.GetInChildren<RopeBar>()->value, 50);
}

TEST_F(ConstructionTest, CapsTheFirstLockAndRoundsTheCoefficientToEven) {
    Boot(R"({"BrassfoldMasterTest": {"levelStepCount": 1}, "LockValueCoef": {"lockValueCoefAndroid": 1.5}})");
    // Halves go to the even neighbour: 25 * 1.5 = 37.5 becomes 38, while 15 * 1.5 = 22.5 becomes
    // 22. The 80 is first capped to 50, which gives 75.
    for (const auto& [authored, met] : {std::pair{25, 38}, {15, 22}, {80, 75}}) {
        UseLocks({authored});
        ReloadAt(2);
        EXPECT_THAT(LockValues(), ElementsAre(met));
    }
    EXPECT_EQ(LockValues::ForHardRoom(100), 180);
    EXPECT_EQ(LockValues::ForMerge(47, 11), 55);
}

TEST_F(ConstructionTest, AFixedLockKeepsItsValueAndTheRoomsAboveBuildOnIt) {
    Boot(R"({"LockValueCoef": {"lockValueCoefAndroid": 1.5}})");
    const char* fixed80 = R"({"lock": {"kind": "rope", "value": 80, "fixed": true}})";
    const char* fixed20 = R"({"lock": {"kind": "rope", "value": 20, "fixed": true}})";
    UseRooms({fixed80, R"({"lock": 20})", R"({"lock": 20})", fixed20});
    ReloadAt(2);
    // 80 escapes the cap of the first room, and the fixed top lock the relief; the coefficient applies to all.
    EXPECT_THAT(LockValues(), ElementsAre(120, 180, 300, 30));
}

TEST_F(ConstructionTest, AHardLevelRaisesOneMiddleRoom) {
    Boot();
    UseLocks({30, 20, 20, 20});
    ReloadAt(15);
    // Either middle room may be picked, so both outcomes are accepted. Its lock grows by 1.8: 150
    // becomes 270, and 70 gives 126, which ends as 125. The rooms above still build on the value
    // before the raise.
    EXPECT_THAT(LockValues(), testing::AnyOf(ElementsAre(30, 125, 150, 210), ElementsAre(30, 70, 270, 210)));
    EXPECT_NE(Game().Rooms()[1]->isHarderLevel, Game().Rooms()[2]->isHarderLevel);
}

TEST_F(ConstructionTest, CapsEnemiesBelowTheTopRoomAndIsNeverHardWithoutVideos) {
    Boot(R"({"Publisher": {"videos": "none"}})");
    UseRooms(std::vector<std::string>(4, R"({"lock": 30, "pieces": [{"kind": "enemy", "at": [-3, 0]},
        {"kind": "enemy", "at": [-1, 0]}, {"kind": "enemy", "at": [1, 0]}, {"kind": "enemy", "at": [3, 0]}]})"));
    ReloadAt(5);
    EXPECT_THAT(EnemyCounts(), ElementsAre(1, 2, 2, 4));
    // 30, 30 + 60 = 90, 90 + 120 = 210, and 210 + 240 = 450 less the relief of 100. No middle lock
    // carries the factor 1.8 of a hard room.
    EXPECT_THAT(LockValues(), ElementsAre(30, 90, 210, 350));
    ReloadAt(46);
    EXPECT_THAT(EnemyCounts(), ElementsAre(1, 3, 3, 4));
    // From here on the top room is held to one enemy too.
    ReloadAt(101);
    EXPECT_THAT(EnemyCounts(), ElementsAre(1, 1, 1, 1));
}

TEST_F(ConstructionTest, TakesMovesFromTheTableAndTheDifficulty) {
    Boot(R"({"MovesDifficultyTest": {"movesOnLevelFactorChoke": 0.5}})");
    List().numberOfMoves = {14, 15};
    // The 10 of the first two levels is neither a table entry nor half of one, while the 7 fits
    // the 14 halved by the factor. Levels 24 and 25 stand side by side to catch a difficulty that
    // is off by one level.
    for (const auto& [level, moves] : {std::pair{1, 10}, {2, 10}, {3, 7}, {10, 5}, {24, 7}, {25, 5}}) {
        ReloadAt(level);
        EXPECT_EQ(Moves().NumberOfMove(), moves) << "level " << level;
    }
}

TEST_F(ConstructionTest, SurvivesRemoteValuesThatMakeNoSense) {
    EnterLevel(20, R"({"MovesDifficultyTest": {"chokePointDelay": 0}, "BrassfoldMasterTest": {"levelStepCount": 0},
        "ABTestList": {"HARDER_LEVELS": [5, 0], "CUSTOM_MAX_ENEMY_FIRST_PORTION": [],
                       "CUSTOM_PROGRESSION_NAME": "Missing"}})");
    EXPECT_EQ(Game().GetRoomsCount(), 1);
    // A progression that cannot be found is reported as an error, and the level is built all the
    // same.
    EXPECT_THAT(TakeLog(Log::Level::Error), testing::Contains(HasSubstr("Progressions/Missing")));

    Hub().CUSTOM_PROGRESSION_NAME.clear();
    Hub().brassfoldMaster.levelStepCount = 2;
    Hub().HARDER_LEVELS = {5};
    ReloadAt(5);
    EXPECT_FALSE(Game().Rooms()[1]->isHarderLevel);
    Hub().HARDER_LEVELS = {5, 10};
    ReloadScene();
    EXPECT_FALSE(Game().Rooms()[1]->isHarderLevel) << "the top room of two is never the hard one";
    // With a third room, the second becomes a middle room and can be the hard one.
    Hub().brassfoldMaster.levelStepCount = 3;
    ReloadScene();
    EXPECT_TRUE(Game().Rooms()[1]->isHarderLevel);

    List().levelsPath.clear();
    // An empty list must count as no loops instead of failing.
    EXPECT_EQ(Game().currentGameLevel->GetLevelLoops(), 0);
}

TEST_F(ConstructionTest, PlansRoomsByListModeAndProgression) {
    BootServices();
    List().tutoLevelsPath = {"t"};
    List().levelsPath = {"a", "b", "c", "d", "e", "f", "g", "h"};
    const auto rooms = [](int level, LevelProgression* custom = nullptr) {
        return LevelPlan::For(level, custom).rooms;
    };

    EXPECT_THAT(rooms(1), ElementsAre("t"));
    // Four rooms a level, counted from level 2: that one takes a to d, and level 3 takes e to h.
    EXPECT_THAT(rooms(3), ElementsAre("e", "f", "g", "h"));
    ForcedLevel::Set(2);
    EXPECT_THAT(rooms(9), ElementsAre("a", "b", "c", "d"));
    ForcedLevel::Set(1);
    EXPECT_THAT(rooms(9), ElementsAre("t"));
    // A forced level overrides the argument of every later plan, so it must be cleared before the
    // next checks.
    ForcedLevel::Set(ForcedLevel::None);

    const auto link = [](const char* room) { return AssetLink(fmt::format("Assets/Resources/rooms/{}.json", room)); };
    // Well formed in length, but pointing to no asset.
    const AssetLink nowhere = AssetLink::FromGUID(std::string(GUIDMapper::GUID_LENGTH, 'f'));
    LevelProgression custom{.Levels = {{.Stages = {link("first")}}, {.Stages = {link("campaign/02_1"), nowhere}}}};
    // When stages run out, the last one repeats. The dead link thus stands for rooms two to four,
    // each of which takes the list's room at its own position, b, c and d, and this matches the
    // three errors expected below.
    EXPECT_THAT(rooms(2, &custom), ElementsAre("rooms/campaign/02_1", "b", "c", "d"))
        << "a stage that leads to no room takes the list's";
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(HasSubstr("leads to no room"), testing::_, testing::_));
    EXPECT_FALSE(custom.Levels[0].Stages[0].IsLoaded()) << "only the level that is planned reads its rooms";
    EXPECT_THAT(rooms(1, &custom), ElementsAre("rooms/first", "rooms/first", "rooms/first", "rooms/first"));
    EXPECT_TRUE(custom.Levels[0].Stages[0].IsLoaded());
    // The progression describes two levels, so the third falls back to the list.
    EXPECT_THAT(rooms(3, &custom), ElementsAre("e", "f", "g", "h"));

    List().bonusLevelsPath = {"p", "q"};
    Hub().puzzleLvl.puzzleLevelRooms = {4};
    // The fourth room now comes from the bonus list, so a level uses up three list rooms. Level 2
    // takes a, b, c and p, which leaves d, e, f and q for level 3.
    EXPECT_THAT(rooms(3), ElementsAre("d", "e", "f", "q"));

    Hub().quickWinsV1.LevelsRoomsLength = {3};
    GlobalVariables::Instance().survivalLevelPaths = {"s"};
    GlobalVariables::Instance().gameMode = EGameMode::SURVIVAL_MODE;
    // Survival wins over the puzzle and room count settings that are still in force here.
    EXPECT_THAT(rooms(8), ElementsAre("s"));
}

TEST_F(ConstructionTest, OnlyTheMiniGameModeLapsesWithoutAForcedLevel) {
    Boot(R"({"ABTestList": {"MINIGAMES": true}})");
    GlobalVariables& globals = GlobalVariables::Instance();
    globals.gameMode = EGameMode::MINIGAME_MODE;
    // No level is forced, so the mini-game mode set above falls back to the normal one during the
    // reload.
    ReloadAt(3);
    EXPECT_TRUE(globals.IsNormalMode());
    EXPECT_EQ(Game().GetRoomsCount(), 4);

    globals.survivalLevelPaths = {"rooms/first"};
    Game().OnClickSurvivalModeButton();
    // Gives the switch to survival time to rebuild the level.
    RunSeconds(0.2f);
    EXPECT_TRUE(globals.IsSurvivalMode());
    EXPECT_THAT(RoomNames(), ElementsAre("first"));
    EXPECT_TRUE(Game().GameHasStarted());
}

TEST_F(ConstructionTest, ACustomProgressionForcesTheChest) {
    EnterLevel(1, R"({"ABTestList": {"CUSTOM_PROGRESSION_NAME": "Gentle"}})", R"({"OPENED_CHESTS_COUNT": 1,
        "ZOOM_CHEST_VALUE": 5000})");
    EXPECT_THAT(RoomNames(), ElementsAre("first", "02_1", "02_3", "03_1")) << "the shipped links lead to their rooms";
    // The 5000 passed in above does not become the chest's value.
    EXPECT_EQ(Game().levelEnd->object.GetInChildren<RopeEndChest>()->value, 600);
}

TEST_F(ConstructionTest, ColourSetsFollowTheLevel) {
    BootServices();
    ColorManager& colors = ColorManager::Instance();
    const GlobalVariables& globals = GlobalVariables::Instance();
    const auto grey = [](float value) { return Color{value, value, value}; };
    colors.levelColors = {
        {{"ground", grey(0.95f)}, {"wall1", Color::Black}}, {{"ground", grey(0.5f)}}, {{"ground", grey(0.2f)}}};

    colors.SetColors(1);
    // The second ground shade is derived from the first by 0.1, away from the extreme: 0.95
    // darkens to 0.85, and 0.5 further down lightens to 0.6.
    EXPECT_NEAR(globals.ground2Mat->GetColor().r, 0.85f, 1e-4);
    EXPECT_EQ(globals.pathMaterial->GetColor(Property::OverlayColor), Color::Black.WithAlpha(0.2f));
    colors.SetColors(5);
    EXPECT_NEAR(globals.ground2Mat->GetColor().r, 0.6f, 1e-4);
    // The second set has no "wall1", so the wall keeps the black of the first.
    EXPECT_EQ(globals.wallMat1->GetColor(), Color::Black);

    // With three levels to a set, levels 4 to 6 share the second one, so level 6 gets 0.5. A
    // frequency of 0 must still pick a set.
    for (const auto& [frequency, value] : {std::pair{3, 0.5f}, {0, 0.2f}}) {
        ColorManager::changeColorFrequency.Set(frequency);
        EXPECT_EQ(colors.GetColor(6, "ground"), grey(value));
    }
    // The frequency of 0 from the loop's last round still holds here.
    Hub().tutorialSettings.UseAnimatedTutorials = true;
    EXPECT_EQ(colors.GetColor(7, "ground"), grey(0.5f));
}

TEST_F(ConstructionTest, EveryShippedRoomLoads) {
    Boot();
    for (std::string path : Resources::List("rooms")) {
        if (!path.ends_with(".json")) continue;
        // The trace takes its text now, so a failure names the full file although the extension is
        // cut off next.
        SCOPED_TRACE(path);
        path.erase(path.rfind(".json"));
        EXPECT_NO_THROW(Instantiate(path, nullptr, [&](Object& root) {
            // Switched off before it is furnished, so the room is built without coming to life.
            root.SetActive(false);
            if (path.starts_with("rooms/end/"))
                RoomLoader::BuildEndRoom(root, path);
            else
                RoomLoader::BuildRoom(root, path);
        }));
    }
}

TEST_F(ConstructionTest, AFaultInARoomNamesItsFileAndPlace) {
    BootServices();
    // Each case pairs a faulty description with the place that the error must name. Indices count
    // from 0, so the dragon, the second piece, is pieces[1]. An unknown key such as "colour" is an
    // error as well and is not skipped.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"pieces": [{"kind": "enemy"}, {"kind": "dragon"}]})", "pieces[1].kind"},
        {R"({"pieces": [{"kind": "enemy", "colour": 3}]})", "colour"},
        {R"({"pieces": [{"kind": "enemy", "at": "here"}]})", "pieces[0].at"},
        {R"({"lock": "forty"})", "lock"},
    };
    for (const auto& [text, place] : cases) {
        // The second argument is the file name that errors carry, which is how a fault found
        // later, while furnishing, can still name its source.
        const Json description = Json::Parse(text, "rooms/broken.json");
        // Wrapped in a lambda because ThrowsMessage calls it itself to catch the exception.
        const auto build = [&] {
            Instantiate("Room", nullptr, [&](Object& root) { RoomLoader::Furnish(root.Add<Level>(), description); });
        };
        EXPECT_THAT(
            build, testing::ThrowsMessage<JsonError>(testing::AllOf(HasSubstr("rooms/broken.json"), HasSubstr(place))));
    }
}

}  // namespace
