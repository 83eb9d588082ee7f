/*
 * Runs the game from launch to its first playable scene and checks the order of the steps, the
 * choice of scene and what is carried over from earlier runs. Scenes 0 to 2 belong to the boot
 * itself; the scene after them is picked from the saved level and the configuration. Later tests
 * cover consent, the stock counters and the tick signals, which all have to be in place by the
 * time play begins.
 */
#include "engine/core/scenes.h"
#include "engine/platform/platform.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "framework/injection/project_context.h"
#include "framework/inventory/inventory_manager.h"
#include "framework/signals/tickable_manager.h"
#include "publisher/local/analytics_log.h"
#include "startup/boot/so.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/level_manager.h"
#include "startup/game_test.h"

using namespace Engine;
using namespace Gonflo;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using BootTest = Testing::GameTest;

TEST_F(BootTest, AppliesTheConfigurationBetweenTheServicesAndTheRouter) {
    std::vector<std::string> steps;
    // Both subscriptions come before Boot, or the first steps would be missed.
    Use<Scenes>().loaded.Subscribe(*this, [&](int index) { steps.push_back(std::to_string(index)); });
    SO::OnABTestInitializedEvent().Subscribe(*this, [&] {
        EXPECT_TRUE(LevelManager::Instance().IsInit());
        EXPECT_TRUE(ABTestHandlerSO::Instance().MINIGAMES);
        steps.push_back("configured");
    });
    // A rate of 1 makes sure that the 60 found afterwards was set by the boot.
    Platform::SetTargetFrameRate(1);
    Boot(R"({"ABTestList": {"MINIGAMES": true}})");

    // The configuration arrives after scene 1 and before scene 2, so the choice of scene 3 can
    // rely on it.
    EXPECT_THAT(steps, ElementsAre("0", "1", "configured", "2", "3"));
    EXPECT_EQ(Platform::TargetFrameRate(), 60);
    EXPECT_THAT(TakeLog(Log::Level::Error), IsEmpty());
    EXPECT_THAT(TakeLog(Log::Level::Warning), IsEmpty());
}

struct Route {
    int level;
    const char* configuration;
    int scene;
};

struct RouteTest : Testing::GameTest, testing::WithParamInterface<Route> {};

TEST_P(RouteTest, OpensTheLevelOrTheCohortsMap) {
    Launch(GetParam().configuration, Json::Object({{LevelKey, GetParam().level}}).Dump());
    // Passing scene 2 means that the choice has been made.
    RunUntil([this] { return Scene() > 2; });
    EXPECT_EQ(Scene(), GetParam().scene);
}

// Level 3 opens scene 3 directly, while level 4 goes to a map: scene 6, 4 or 5 by configuration.
// An unlockHomeLvl of 2147483647, the largest int, keeps level 4 out of the map.
constexpr Route Routes[] = {
    {3, "{}", 3},
    {4, "{}", 6},
    {4, R"({"QuickWinsV2": {"unlockHomeLvl": 2147483647}})", 3},
    {4, R"({"BrassfoldMasterTest": {"isSagaRework": false}})", 4},
    {4, R"({"BrassfoldMasterTest": {"isEnabled": false}, "ABTestList": {"SAGAMAP_MINIGAMES": true}})", 5},
};
INSTANTIATE_TEST_SUITE_P(Boot, RouteTest, testing::ValuesIn(Routes));

TEST_F(BootTest, WaitsForConsentAndKeepsNoRecordsWhenItIsRefused) {
    Launch(R"({"Publisher": {"consent": true}})");
    RunSeconds(5);
    // Five seconds pass without an answer and the boot stays in scene 0.
    EXPECT_EQ(Scene(), 0);
    EXPECT_FALSE(Shows("Loading..."));

    Tap("Decline");
    RunUntil([this] { return Scene() == 3; });
    EXPECT_FALSE(CanTap("Accept"));
    EXPECT_FALSE(DataFolder::Exists(AnalyticsLog::FileName));
}

TEST_F(BootTest, AsksForConsentOnlyOnce) {
    Boot(R"({"Publisher": {"consent": true}})", R"({"Publisher.Consent": 1})");
    EXPECT_TRUE(DataFolder::Exists(AnalyticsLog::FileName));
}

TEST_F(BootTest, RefillsOnlyTheEmptyCountersFromTheSavedBalances) {
    // FREEZE was spent down to nothing in an earlier run.
    Prefs::SetString("InventoryData", R"({"Models": {"ZendralBoosterCountSTEEL": {"Amount": 1},
                                                     "ZendralBoosterCountFREEZE": {"Amount": 0}}})");
    BootServices("{}", R"({"Zendral.Currency.Current": 250, "ZendralBoosterCountFREEZE": 2,
                           "ZendralBoosterCountSTEEL": 5})");

    // STEEL keeps its 1 although 5 was saved beside it, FREEZE goes from 0 to 2, the coins take
    // 250, and SHRINK, which has no saved balance, stays at 0.
    auto& inventory = Framework::Resolve<Framework::InventoryManager>();
    EXPECT_EQ(inventory.Get("Zendral.Currency.Current"), 250);
    EXPECT_EQ(inventory.Get("ZendralBoosterCountFREEZE"), 2);
    EXPECT_EQ(inventory.Get("ZendralBoosterCountSHRINK"), 0);
    EXPECT_EQ(inventory.Get("ZendralBoosterCountSTEEL"), 1);
}

TEST_F(BootTest, TheTickManagerTicksForTheWholeRun) {
    using namespace Talvik::Utility::TickableManager;
    Boot();
    auto& ticks = Framework::Resolve<TickableManager>();
    ASSERT_TRUE(ticks.IsTicking()) << "the project installer starts it";
    int frames = 0;
    int lateFrames = 0;
    auto& hub = Framework::Resolve<Framework::SignalHub>();
    hub.Get<TickSignal>().AddListener(this, [&] { ++frames; });
    hub.Get<LateTickSignal>().AddListener(this, [&] { ++lateFrames; });
    // Picks whichever of scenes 3 and 6 is not active, so that the scene really changes.
    Use<Scenes>().Load(Use<Scenes>().ActiveIndex() == 3 ? 6 : 3);
    RunFrames(30);
    // Exactly one tick a frame: fewer would mean a gap during the load, more a second ticker.
    EXPECT_EQ(frames, 30) << "it outlives a change of scene";
    EXPECT_EQ(lateFrames, 30);
    ticks.StopTicking();
    RunFrames(2);
    EXPECT_EQ(frames, 30);
    // The listeners hold references to the local counters, so they must go before this function
    // returns.
    hub.RemoveAllListeners(this);
}

}  // namespace
