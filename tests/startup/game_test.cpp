/*
 * Implements the fixture that plays the whole game from a test. Launch sets the preferences,
 * merges the given records over a plain cohort and assembles the game; Boot and BootServices then
 * run frames until a scene is reached. Taps and visible texts go through UiSurvey, so a test acts
 * on what a player could reach and see. Reports gather in one list, which Reported filters by
 * name.
 */
#include "startup/game_test.h"

#include "app/launch.h"
#include "economy/currency/currency_manager.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui_survey.h"
#include "framework/injection/project_context.h"
#include "framework/ui/ui_frame.h"
#include "publisher/local/local_publisher.h"
#include "startup/config/constants.h"

using namespace Engine;
using namespace Gonflo;

namespace Testing {
namespace {

// Matches a control's name or its text and takes the first hit in the survey's order, so of two
// equal labels the earlier one wins.
std::optional<Vec2> PointOf(std::string_view name) {
    for (const UiSurvey::Target& target : UiSurvey::ReachableControls())
        if (target.name == name || target.text == name) return target.point;
    return std::nullopt;
}

/// The plain game: no connection needed, and the full top bar.
constexpr std::string_view PlainCohort = R"({
    "QuickWinsV1": {"showLevelZonesUI": true},
    "QuickWinsV2": {"AirplaneMode": false},
    "QW_TopBorder": {"topborderType": 1, "showLevel": true}})";

// The test's own value wins and a plain field only fills a gap: {"QuickWinsV2": {}} still gets
// AirplaneMode false.
Json OverPlainCohort(const Json& changes) {
    Json cohort = Json::Parse(PlainCohort);
    for (const auto& [name, fields] : changes.Members()) {
        Json record = fields;
        // What is no object is left for the game to refuse.
        if (const Json* plain = cohort.Find(name); plain && record.IsObject())
            for (const auto& [field, value] : plain->Members())
                if (!record.Has(field)) record.Set(field, value);
        cohort.Set(name, record);
    }
    return cohort;
}

}  // namespace

void GameTest::Launch(std::string_view configuration, std::string_view prefs) {
    // Set first, so that whatever the game reads while it is assembled is already there.
    Prefs::SetAll(Json::Parse(prefs));
    Assemble(OverPlainCohort(Json::Parse(configuration))).reported.Subscribe(*this, [this](const Json& report) {
        reports.push_back(report);
    });
}

void GameTest::Boot(std::string_view configuration, std::string_view prefs) {
    Launch(configuration, prefs);
    RunUntil([this] { return Scene() > SceneIndex::Router; });
    RunFrames();
}

void GameTest::BootServices(std::string_view configuration, std::string_view prefs) {
    Launch(configuration, prefs);
    // Registered before any frame runs, so that the empty scene is what loads and the router
    // cannot lead on to the game.
    Use<Scenes>().Register(SceneIndex::Router, "Empty", [](SceneBuilder&) {});
    RunUntil([this] { return Scene() == SceneIndex::Router; });
    // The loading screen leaves with the router scene.
    Use<Scenes>().Load(SceneIndex::Router);
    RunFrames(2);
}

void GameTest::RunUntil(const std::function<bool()>& done, float seconds) {
    for (int frame = 0; frame < seconds / FrameSeconds && !done(); ++frame) RunFrames();
    // Asks done once more, so a condition that the last frame fulfilled counts. A done with side
    // effects must bear that extra call.
    EXPECT_TRUE(done()) << "after " << seconds << " s";
}

void GameTest::Tap(std::string_view name) {
    const std::optional<Vec2> point = PointOf(name);
    ASSERT_TRUE(point) << "no control \"" << name << "\" can be reached";
    Input::PressFinger(*point);
    RunFrames(2);
    Input::LiftFinger();
    RunFrames(2);
}

bool GameTest::CanTap(std::string_view name) const {
    return PointOf(name).has_value();
}

bool GameTest::Shows(std::string_view text) const {
    return std::ranges::count(UiSurvey::VisibleTexts(), text) > 0;
}

int GameTest::Scene() const {
    return Use<Scenes>().ActiveIndex();
}

int GameTest::Coins() {
    return Gonflo::CurrencyManager::Coins();
}

Framework::UIFrame& GameTest::Frame() {
    return Framework::Resolve<Framework::UIFrame>();
}

std::vector<Json> GameTest::Reported(std::string_view name) const {
    std::vector<Json> named;
    for (const Json& report : reports)
        if (report["name"] == Json(name)) named.push_back(report);
    return named;
}

}  // namespace Testing
