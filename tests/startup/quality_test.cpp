/*
 * Checks how the game ranks a device, starts at a quality level and moves between levels as frame
 * rates are read. Settings reach AutoQuality through the AutoQualityData record, and the level
 * then drives the graphics and the controllers. Device values and saved preferences have to be set
 * before or with the boot, since the ranking is made during it.
 */
#include "engine/core/scenes.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/storage/prefs.h"
#include "framework/quality/low_end_optimizer.h"
#include "startup/game_test.h"
#include "startup/quality/auto_quality.h"
#include "startup/quality/quality_controllers.h"

using namespace Engine;
using namespace Gonflo;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

namespace {

struct QualityTest : Testing::GameTest {
    /// Started twice, as it is in the game.
    void StartWith(std::string_view settings, std::string_view prefs = "{}") {
        BootServices(fmt::format(R"({{"AutoQualityData": {}}})", settings), prefs);
        AutoQuality::Instance().Initialize();
    }
    /// Frames at that rate, for as long as that many readings take.
    void Read(int fps, int readings) {
        // A reading spans two seconds, so 3 readings at 70 fps are 420 frames. Each frame is a
        // trace too long, which keeps rounding from ending the sum just short of a reading.
        for (int frame = 0; frame < fps * 2 * readings; ++frame) world.RunFrame(1.00001f / float(fps));
    }
    int Level() const { return Use<Graphics>().QualityLevel(); }
};

TEST(QualityRank, IsTheHighestTierThatBothProcessorsMeet) {
    // One ram figure serves as system and graphics memory alike, so the cases turn on memory,
    // frequency and threading.
    const auto rank = [](int ram, int frequency, bool multiThreaded, AutoQualityData data = {}) {
        return data.GetRank({.systemMemoryMb = ram,
                             .processorFrequencyMhz = frequency,
                             .graphicsMemoryMb = ram,
                             .graphicsMultiThreaded = multiThreaded,
                             .shaderLevel = 50});
    };
    EXPECT_EQ(rank(4000, 2000, true), 2);
    EXPECT_EQ(rank(3000, 2000, true), 1);
    EXPECT_EQ(rank(8000, 2000, false), 0);
    // A frequency of 0 still gets 1 with this much memory, and 0 once the CPU has no thresholds to
    // meet.
    EXPECT_EQ(rank(8000, 0, true), 1);
    EXPECT_EQ(rank(8000, 0, true, {.cpuThresholds = {}}), 0);
}

TEST_F(QualityTest, TheShippedSettingsGiveAWeakDeviceCheaperFramesAndReportItOnce) {
    Use<Device>().systemMemoryMb = 1000;
    Boot();
    EXPECT_EQ(Level(), 0);
    EXPECT_LT(Screen::RenderScale(), 1);
    EXPECT_TRUE(AutoQuality::Instance().Controller<CameraController>());
    ASSERT_THAT(Reported("FirstLaunchRanking"), SizeIs(1));
    EXPECT_EQ(Reported("FirstLaunchRanking")[0]["properties"]["DeviceInfo"].Get("cpuRam", 0), 1000);
    EXPECT_EQ(Reported("FirstLaunchRanking")[0]["providers"].Dump(), R"(["publisher","engine"])");
    // With empty preferences this launch is the first, so it is reported under that name alone and
    // counted as 1.
    EXPECT_THAT(Reported("LaunchRanking"), IsEmpty());
    EXPECT_EQ(Prefs::GetInt("AutoqualityLaunchCount"), 1);
}

TEST_F(QualityTest, TheOptimiserStartsBeforeARemoteSwitchCouldStopIt) {
    Boot(R"({"AutoQualitySettings": {"AUTO_QUALITY_ANDROID": false}})");
    // The record turns the feature off, yet the optimiser exists and has reported: the switch
    // arrives after it has started.
    ASSERT_TRUE(LowEndOptimizer::Instance());
    EXPECT_TRUE(LowEndOptimizer::Instance()->object.IsPersistent());
    EXPECT_THAT(Reported("FirstLaunchRanking"), SizeIs(1));
}

TEST_F(QualityTest, StepsWithARunOfReadingsAndIsSavedAtQuit) {
    StartWith(R"({"forceQualityIndex": 1})");
    // Three fast readings are too few, and the fourth steps up from 1 to 2. The six after that
    // change nothing, as 2 is the top level.
    Read(70, 3);
    EXPECT_EQ(Level(), 1);
    Read(70, 1);
    EXPECT_EQ(Level(), 2);
    Read(70, 6);

    Read(10, 2);
    // One reading at 30 fps breaks the run of slow ones: two, then two again, are no run of three.
    // The next slow reading makes it three and steps down.
    Read(30, 1);
    Read(10, 2);
    EXPECT_EQ(Level(), 2);
    Read(10, 1);
    EXPECT_EQ(Level(), 1);
    EXPECT_THAT(Reported("RankingChange"), SizeIs(2));

    world.Quit();
    EXPECT_EQ(Reported("ClosureRanking").at(0)["properties"].Dump(), R"({"DeviceModel":"Reference device","Rank":1})");
    EXPECT_EQ(Prefs::GetInt("SavedQualityIndex"), 1);
}

TEST_F(QualityTest, OddSettingsAndAnOddSavedLevelDoNoHarm) {
    StartWith(R"({"refreshSpanMilliseconds": 0, "cpuThresholds": [], "gpuThresholds": [3], "speed": 1,
                  "forceQualityIndex": 0})",
              R"({"SavedQualityIndex": 99, "AutoqualityLaunchCount": 1})");
    Read(10, 5);
    // The saved 99 is brought down to 2, the highest level, and wins over the forced 0. Five slow
    // readings leave it there.
    EXPECT_EQ(AutoQuality::Instance().QualityLevel(), 2);
    EXPECT_THAT(Reported("LaunchRanking"), SizeIs(1));
    EXPECT_THAT(TakeLog(Log::Level::Warning), UnorderedElementsAre(HasSubstr("gpuThresholds"), HasSubstr("speed")));
}

TEST_F(QualityTest, TheResolutionIsAShareOfTheFullOneAndIgnoresALevelWithoutAValue) {
    StartWith(R"({"forceQualityIndex": 0,
        "activeControllers": ["Nobody", "Zendral.Analysis.Optimization.ResolutionScaleController"],
        "controllersData": {"Zendral.Analysis.Optimization.ResolutionScaleController": [0.3, 0.75]}})");
    // 0.3 is raised to 0.5. Level 1 then gives 0.75, and level 2, which has no value, keeps it.
    EXPECT_EQ(Screen::RenderScale(), 0.5f);
    for (int step = 0; step < 2; ++step) {
        AutoQuality::Instance().IncreaseQuality();
        EXPECT_EQ(Screen::RenderScale(), 0.75f);
    }
}

TEST_F(QualityTest, TheCameraControllerFollowsTheCamerasOfTheLoadedSceneAndLeavesThemAsTheyAre) {
    Boot(R"({"AutoQualityData": {"forceQualityIndex": 0,
        "activeControllers": ["Zendral.Analysis.Optimization.CameraController"],
        "controllersData": {"Zendral.Analysis.Optimization.CameraController": [300, 600, 900]}}})");
    const CameraController* controller = AutoQuality::Instance().Controller<CameraController>();
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->ValuesPerLevel(), (std::vector<float>{300, 600, 900}));
    const auto listed = [controller] {
        std::vector<Camera*> cameras;
        for (Camera* camera : controller->Components()) cameras.push_back(camera);
        return cameras;
    };
    const auto inScene = [] {
        std::vector<Camera*> cameras;
        for (Camera* camera : FindAllInScene<Camera>(Search::IncludeInactive))
            if (!camera->object.IsPersistent()) cameras.push_back(camera);
        return cameras;
    };
    ASSERT_THAT(inScene(), testing::Not(IsEmpty()));
    // Inactive cameras count, persistent ones do not, and the order has to agree as well.
    EXPECT_THAT(listed(), ElementsAreArray(inScene()));

    const auto farClips = [&inScene] {
        std::vector<float> clips;
        for (const Camera* camera : inScene()) clips.push_back(camera->farClip);
        return clips;
    };
    const std::vector<float> before = farClips();
    // The controller holds 300, 600 and 900 for the three levels, but the far clips must not
    // follow the step.
    AutoQuality::Instance().IncreaseQuality();
    EXPECT_EQ(farClips(), before);

    // Loaded again, the scene's new cameras take the place of those that went with it.
    auto& scenes = Use<Scenes>();
    scenes.Load(scenes.ActiveIndex());
    RunFrames(2);
    EXPECT_THAT(listed(), ElementsAreArray(inScene()));

    // A scene said to be loaded once more, with no unload between, has its cameras listed twice.
    const std::vector<Camera*> once = inScene();
    scenes.loaded.Raise(scenes.ActiveIndex());
    std::vector<Camera*> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_THAT(listed(), ElementsAreArray(twice));

    world.Quit();
    EXPECT_THAT(listed(), IsEmpty());
}

}  // namespace
