#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "engine/core/json.h"
#include "support/json_printer.h"

using Engine::Json;

namespace {

/// Component types that no flow of the game wakes, each with the reason. A type that the play tests come to wake,
/// or that is no longer defined, must leave this list.
const std::map<std::string, std::string> Unreached = {
    // The multiplier wheel under a swinging arrow, with its two claim buttons: the win screen pays its coins through
    // its own chest and wheel, and no screen opens this one.
    {"Gonflo::UIClaimWheel", "the claim wheel, which no screen opens"},
    {"Gonflo::ClaimButton", "a button of the claim wheel"},
    {"Gonflo::UIButtonClaim", "a button of the claim wheel"},
    {"Gonflo::UIButtonClaimWheel", "a button of the claim wheel"},
    // The chest room with keys stands alone: nothing hands out its keys or opens its room.
    {"Gonflo::ChestRoomAdapter", "the chest room, which nothing opens"},
    {"Gonflo::ChestRoomKeysManager", "the keys of the chest room"},
    {"Gonflo::KeyArea", "a chest of the chest room"},
    {"Gonflo::KeyCanvas", "the key count of the chest room"},
    {"Gonflo::KeyCollectable", "a key of the chest room"},
    // A chest that pays the rewards its opener hands it: no flow opens it, as the level's chest has a popup of its own.
    {"Gonflo::OpenChestPopup", "a chest popup that no flow opens"},
    // The shop's table gives each category one page, and the dots under the shop's card show only for several.
    {"Gonflo::ShopDots", "the page dots of a shop category of several pages, which the shop's table never makes"},
    // A bench for trying the triangulation by hand.
    {"Gonflo::TriangulationNewTest", "a developer's bench, placed by hand"},
    // Benches for trying throws out. No game throws along a 3D arc or flings a body by a drag: the peg game's aimed
    // shot shows its flight through a preview of its own.
    {"Gonflo::ParabolaTest", "a developer's bench for 3D arcs, steered by the arrow keys"},
    {"Gonflo::ParabolaViewer", "the markers of that bench's arc"},
    {"Gonflo::Traj_Fling", "a developer's slingshot bench, placed by hand"},
};

std::string ReadFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

/// A type as the sources name it: "Gonflo::Holder<Gonflo::Ball>" is made of "Gonflo::Holder".
std::string WithoutArguments(const std::string& type) {
    return type.substr(0, type.find('<'));
}

/// The names that the play tests logged, one a line.
std::set<std::string> MadeInPlay() {
    std::set<std::string> made;
    std::istringstream lines(ReadFile(GONFLO_COMPONENT_LOG));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) made.insert(WithoutArguments(line));
    return made;
}

/// The full names of the play tests, as their program lists them.
std::set<std::string> PlayTests() {
    std::unique_ptr<FILE, int (*)(FILE*)> list(popen("'" GONFLO_PLAY_TESTS "' --gtest_list_tests", "r"), pclose);
    if (!list) throw std::runtime_error("cannot list the play tests");
    std::set<std::string> tests;
    std::string suite;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, list.get())) {
        // "Suite." and then "  Test", either of them perhaps followed by "  # " and its parameter.
        const std::string line(buffer);
        const std::string name = line.substr(0, line.find_first_of(" \n", line.find_first_not_of(' ')));
        if (!line.starts_with(' '))
            suite = name;
        else
            tests.insert(suite + name.substr(name.find_first_not_of(' ')));
    }
    return tests;
}

/// The play tests that began since the census log was emptied; none when it was never written.
std::set<std::string> StartedPlayTests() {
    std::set<std::string> started;
    std::ifstream file(GONFLO_PLAY_TESTS_STARTED);
    for (std::string line; std::getline(file, line);)
        if (!line.empty()) started.insert(line);
    return started;
}

struct Defined {
    /// Each type, and the component types that it derives from directly.
    std::map<std::string, std::vector<std::string>> bases;
    std::map<std::string, std::string> files;
};

Defined DefinedInSources() {
    Defined defined;
    const Json types = Json::Parse(ReadFile(GONFLO_COMPONENT_TYPES), "component_types.json");
    for (const auto& [type, info] : types.Members()) {
        defined.bases[type] = info["bases"].As<std::vector<std::string>>();
        defined.files[type] = info["files"][0].As<std::string>();
    }
    return defined;
}

/// A type is reached when it was made, or a type derived from it was: an abstract base runs in each of its kinds.
std::set<std::string> Reached(const Defined& defined, const std::set<std::string>& made) {
    std::set<std::string> reached;
    std::vector<std::string> pending(made.begin(), made.end());
    while (!pending.empty()) {
        const std::string type = pending.back();
        pending.pop_back();
        if (!reached.insert(type).second) continue;
        if (const auto found = defined.bases.find(type); found != defined.bases.end())
            pending.insert(pending.end(), found->second.begin(), found->second.end());
    }
    return reached;
}

TEST(ComponentCensus, EveryComponentTypeIsMadeInPlay) {
    // A play test that failed has still made what it made; one that did not run at all leaves the census unjudged.
    const std::set<std::string> playTests = PlayTests();
    ASSERT_FALSE(playTests.empty()) << "no play test is listed";
    std::vector<std::string> notStarted;
    std::ranges::set_difference(playTests, StartedPlayTests(), std::back_inserter(notStarted));
    if (!notStarted.empty())
        GTEST_SKIP() << notStarted.size() << " play tests did not run, such as " << notStarted.front()
                     << ": the census is taken when they all have";

    const Defined defined = DefinedInSources();
    const std::set<std::string> made = MadeInPlay();
    ASSERT_GT(defined.bases.size(), 100u) << "the scan of the sources found hardly any component";
    ASSERT_TRUE(made.contains("Gonflo::Balloon")) << "the play tests made no balloon: did they run?";
    const std::set<std::string> reached = Reached(defined, made);

    // Were the scan to misread some way of declaring a class, the types declared so would be missing from both lists.
    std::string unscanned;
    for (const std::string& type : made)
        if (!defined.bases.contains(type)) unscanned += "\n  " + type;
    EXPECT_TRUE(unscanned.empty()) << "The scan of the sources missed these types, which the game made:" << unscanned;

    std::string missing;
    for (const auto& [type, file] : defined.files)
        if (!reached.contains(type) && !Unreached.contains(type)) missing += "\n  " + type + " (" + file + ")";
    EXPECT_TRUE(missing.empty()) << "No play test wakes these; place each where its players meet it:" << missing;

    for (const auto& [type, reason] : Unreached) {
        EXPECT_TRUE(defined.bases.contains(type)) << type << " is no longer defined";
        EXPECT_FALSE(reached.contains(type)) << type << " is made in play now, so it is no exception";
    }
}

}  // namespace
