/*
 * Boots the whole game onto the saga map and checks what its nodes, side columns and play button
 * show, and what a tap on them starts. The fixture opens the map at a chosen level, reloads it,
 * and turns a search for a named child object into a list of level numbers that the tests compare.
 * A test must boot before it calls Map(), because that dereferences the live manager. Progress
 * made after booting goes through CurrentLevel and is looked at once the scene has been loaded
 * again. The framing tests reuse the same fixture under three configurations and several window
 * sizes.
 */
#include "engine/core/scenes.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas/ui_system.h"
#include "engine/ui/ui.h"
#include "frontend/sagamap/saga_map_element.h"
#include "frontend/sagamap/saga_map_manager.h"
#include "frontend/sagamap/side_column.h"
#include "gameplay/flow/score/current_level.h"
#include "gameplay/flow/score/forced_level.h"
#include "minigames/menu/mini_games_manager.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/constants.h"
#include "startup/config/global_variables.h"
#include "startup/game_test.h"
#include "theme/kit.h"
#include "theme/widgets/chunky_button.h"

using namespace Engine;
using namespace Gonflo;

namespace {

class SagaMapTest : public Testing::GameTest {
protected:
    // Tests that look at the settled map wait this long after a load. The replay test taps after
    // five frames instead, to act inside this span.
    static constexpr float OpeningSeconds = 2.5f;

    // The level goes in as saved data, so it is in place before the map is built. The doubled
    // braces are literal ones to fmt: level 10 becomes an object whose LevelKey entry is 10.
    void OpenAt(int level, std::string_view configuration = "{}") {
        Boot(configuration, fmt::format(R"({{"{}": {}}})", LevelKey, level));
        RunSeconds(OpeningSeconds);
    }
    // Loads the active scene again without a new boot, so the map is rebuilt while what the
    // session remembers, such as a step already celebrated, carries over.
    void Reopen() {
        Use<Scenes>().Load(Scene());
        RunSeconds(OpeningSeconds);
    }
    // Valid only while a map is loaded: once a level has replaced it, Instance() is null.
    static SagaMapManager& Map() { return *SagaMapManager::Instance(); }
    /// The levels whose node shows a part of that name.
    static std::vector<int> NodesWith(std::string_view part) {
        // A node without the part gives null from Find, and a part that exists but is hidden is
        // left out too. The order is that of the scene search, which ElementsAre then pins as
        // well.
        std::vector<int> levels;
        for (const SagaMapElement* node : FindAllInScene<SagaMapElement>())
            if (const Object* found = node->object.Find(part); found && found->ActiveInTree())
                levels.push_back(node->Level());
        return levels;
    }
};

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(SagaMapTest, OpensOnTheCurrentLevelAndCelebratesOnlyAStepUp) {
    OpenAt(10);
    EXPECT_EQ(FindAllInScene<SagaMapElement>().size(), 58u);
    EXPECT_THAT(NodesWith("Halo"), ElementsAre(10));
    EXPECT_TRUE(CanTap("Level 9") && CanTap("Level 10") && CanTap("Play"));
    // The next level's number is on view, but its node takes no tap yet.
    EXPECT_TRUE(Shows("11") && !CanTap("Level 11"));
    EXPECT_THAT(NodesWith("RewardBurst"), IsEmpty());

    // The step from 10 to 11 happens between two loads, so the first reload celebrates it. The
    // second finds the level unchanged and must not repeat the burst.
    CurrentLevel::Set(11);
    Reopen();
    EXPECT_THAT(NodesWith("RewardBurst"), ElementsAre(11));
    Reopen();
    EXPECT_THAT(NodesWith("RewardBurst"), IsEmpty());
}

TEST_F(SagaMapTest, LevelOneCanBePlayed) {
    OpenAt(1, R"({"QuickWinsV2": {"unlockHomeLvl": 0}})");
    EXPECT_TRUE(CanTap("Level 1"));
    Tap("Play");
    EXPECT_EQ(Scene(), SceneIndex::Level);
    // Play starts the player's own level and leaves no forced level behind, unlike the replay of
    // an older node below.
    EXPECT_FALSE(ForcedLevel::IsSet());
}

TEST_F(SagaMapTest, AnOldNodeIsReplayedEvenBeforeTheOpening) {
    Boot("{}", fmt::format(R"({{"{}": 4}})", LevelKey));
    // Five frames put the tap well inside the opening. The wait that follows lets the opening's
    // full time pass, to show that it does not undo the choice.
    RunFrames(5);
    Tap("Level 2");
    RunSeconds(OpeningSeconds);
    EXPECT_EQ(Scene(), SceneIndex::Level);
    EXPECT_EQ(ForcedLevel::Get(), 2);
    EXPECT_FALSE(SagaMapManager::Instance());
}

TEST_F(SagaMapTest, BossesStandOnTheChokePoints) {
    OpenAt(4);
    EXPECT_THAT(NodesWith("BossDock"), ElementsAre(10, 25, 40));
    // A reference into the shared configuration, so each change below acts on the next call of
    // IsBoss without a reload.
    MovesDifficultyTest& difficulty = ABTestHandlerSO::Instance().movesDifficulty;
    difficulty.chokePointDelay = 0;
    EXPECT_FALSE(SagaMapElement::IsBoss(10));
    difficulty.isChokePointMode = false;
    EXPECT_TRUE(SagaMapElement::IsBoss(5) && !SagaMapElement::IsBoss(6));
}

TEST_F(SagaMapTest, RaceFlagsAndTheChestBubbleMoveBetweenNodes) {
    OpenAt(4);
    Map().UpdateRaceFlags(10, 3);
    // The second call must move the flags, not add to them. Its start is 4 and its length 5, so
    // the end stands on 4 + 5 = 9; flags left from the first call would show on 3 and 13.
    Map().UpdateRaceFlags(5, 4);
    EXPECT_THAT(NodesWith("RaceStart"), ElementsAre(4));
    EXPECT_THAT(NodesWith("RaceEnd"), ElementsAre(9));

    // Indices count from zero, so index 6 is the node of level 7. Index 7 is switched on and then
    // off again, and -1 and 1000 match no node and must do no harm.
    for (int index : {-1, 6, 7, 1000}) Map().ToggleChestChaseDestination(index, true);
    Map().ToggleChestChaseDestination(7, false);
    EXPECT_THAT(NodesWith("ChestChaseBubble"), ElementsAre(7));
}

TEST_F(SagaMapTest, AMiniGameOnTheCurrentNodeIsLockedUntilAVideoPaysForIt) {
    OpenAt(5, R"({"ABTestList": {"MINIGAMES": true}})");
    // An empty scene stands in for the level, so that entering it builds no gameplay and the mode
    // and forced level can be read undisturbed.
    Use<Scenes>().Register(SceneIndex::Level, "Empty", [](SceneBuilder&) {});
    Tap("MiniGame 5");
    EXPECT_TRUE(Shows("Unlock after level 5"));

    ABTestHandlerSO::Instance().rvForMiniGames.ActivatedOnAndroid = true;
    Tap("MiniGame 5");
    // The video has to finish before the scene changes, hence a wait on the scene and not a fixed
    // time.
    RunUntil([this] { return Scene() == SceneIndex::Level; });
    EXPECT_TRUE(GlobalVariables::Instance().IsMiniGameMode());
    EXPECT_EQ(ForcedLevel::Get(), 5);
}

TEST_F(SagaMapTest, TheBackButtonClosesAMiniGamesPage) {
    OpenAt(7, R"({"ABTestList": {"MINIGAMES": true}})");
    const Object& page = MiniGamesManager::Instance()->object;
    EXPECT_TRUE(Map().object.Find("MiniGamesEntry")->Find("Hand"));

    Tap("MiniGames");
    EXPECT_TRUE(page.ActiveSelf());
    Tap("Back");
    EXPECT_FALSE(page.ActiveSelf());
    EXPECT_TRUE(CanTap("Settings") && !CanTap("Back"));
}

TEST_F(SagaMapTest, ACrowdedColumnKeepsEveryEntryInReach) {
    constexpr int Entries = 8;
    OpenAt(4);
    for (int entry = 0; entry < Entries; ++entry)
        Kit::SideWidget(Map().rightColumn->Add("Slot"), fmt::format("Entry {}", entry), "icons/gift",
                        Theme::Tone::Pink);
    // The column needs some frames to lay out its new entries before their places can be hit.
    // CanTap asks for more than being visible: the entry must be reachable.
    RunFrames(3);
    for (int entry = 0; entry < Entries; ++entry) EXPECT_TRUE(CanTap(fmt::format("Entry {}", entry))) << entry;
}

TEST_F(SagaMapTest, TheEnergyCostSitsInsideThePlayButtonBesideItsWordWheneverEnergyIsOn) {
    // Below the level from which levels are charged, as the button tests the amount all the same.
    OpenAt(4, R"({"Energy": {"ActivatedOnAndroid": true, "reloadInGameplay": false}})");
    const auto buttons = FindAllInScene<Theme::ChunkyButton>();
    const auto play = std::ranges::find_if(buttons, [](const auto* button) { return button->object.name == "Play"; });
    ASSERT_NE(play, buttons.end());
    Object* cost = (*play)->object.Find("EnergyCost");
    ASSERT_TRUE(cost && cost->ActiveInTree());

    const Rect button = RectOf(*(*play)->body).ScreenRect();
    const Rect price = RectOf(*cost).ScreenRect();
    const Rect word = RectOf((*play)->label->object).ScreenRect();
    // Both rectangles are axis-aligned, so holding the two opposite corners means holding the
    // whole of it.
    EXPECT_TRUE(button.Contains(price.min) && button.Contains(price.max));
    EXPECT_FALSE(word.Overlaps(price));
    EXPECT_TRUE(button.Contains(word.min) && button.Contains(word.max));
}

// At rest the map frames its trail so that the player's node and the two beside it stand whole between the cards at
// its top and its foot on a tall screen, whose view can hold them: balloon, island and all.
class SagaMapFramingTest : public SagaMapTest, public testing::WithParamInterface<const char*> {};

TEST_P(SagaMapFramingTest, RestsWithTheCurrentNodeAndItsNeighboursClearOfTheCards) {
    // Set before booting, so that the first layout is already made for a tall window.
    Screen::SetWindowSize(1080, 2400);
    OpenAt(4, GetParam());
    for (const auto& [width, height] : {std::pair(1080, 2400), std::pair(720, 1680), std::pair(1080, 2280)})
        for (const int level : {6, 12, 13, 17}) {
            SCOPED_TRACE(fmt::format("{}x{}, level {}", width, height, level));
            Screen::SetWindowSize(width, height);
            CurrentLevel::Set(level);
            Reopen();
            // The y axis grows upwards: the top of the scroll area bounds the balloons, and the
            // foot line bounds the islands.
            const float top = RectOf(*Map().object.Find("Scroll")).ScreenRect().max.y;
            for (const SagaMapElement* node : FindAllInScene<SagaMapElement>()) {
                // Keeps the current node and its direct neighbours: 11, 12 and 13 for level 12.
                // The one unit of slack below absorbs rounding in the layout.
                if (std::abs(node->Level() - level) > 1) continue;
                EXPECT_LE(node->Balloon().ScreenRect().max.y, top + 1) << "node " << node->Level();
                EXPECT_GE(node->Island().ScreenRect().min.y, Map().FootLine() - 1) << "node " << node->Level();
            }
        }
}

// The three cases add to what surrounds the trail: nothing extra, missions, then missions with
// energy. The line break inside the last raw string is plain white space to JSON.
INSTANTIATE_TEST_SUITE_P(, SagaMapFramingTest,
                         testing::Values("{}", R"({"QW_Missions": {"Active": true, "startLevel": 5}})",
                                         R"({"QW_Missions": {"Active": true, "startLevel": 5},
                                             "Energy": {"ActivatedOnAndroid": true},
                                             "LifeEnergyConfig": {"isEnabled": true}})"));

TEST_F(SagaMapTest, OnlyTheNodesNearTheViewAreVisited) {
    OpenAt(500);
    EXPECT_TRUE(CanTap("Level 500"));
    // Counts the collected UI nodes whose own object carries a map element. A map holds far more
    // nodes than the twelve allowed here, so those out of view must drop out of the collection.
    const auto isNode = [](const UiNode& node) { return node.rect->object.Get<SagaMapElement>() != nullptr; };
    EXPECT_LE(std::ranges::count_if(Use<UiSystem>().Collect(), isNode), 12);
}

}  // namespace
