/*
 * Tests the driver itself rather than the game's rules: how it answers, what it refuses and what
 * it keeps. The Driver tests go through the play fixture, while the others start DriverProcess
 * directly, with folders and arguments of their own. Many of those just call Finish, which closes
 * the input and returns the exit status, so that a refusal shows as a status other than 0.
 */
#include <sys/stat.h>

#include <csignal>
#include <fstream>

#include "play/play_test.h"

namespace Testing {
namespace {

using Driver = PlayTest;

TEST_F(Driver, AnswersABadCommandWithAnErrorAndGoesOn) {
    Launch({});
    // Each of these is wrong in its own way, such as an unknown word, a missing, negative or
    // unreadable number, or a button that is not there. The plain wait afterwards shows that the
    // run survived them.
    for (const char* command :
         {"fly", "wait", "wait soon", "wait -1", "down 1", "tap Nothing", "key ??", "shot /no/a.png"})
        EXPECT_TRUE(Try(command).Has("error")) << command;
    EXPECT_EQ(Do("wait 0.1"), Json::Object());
}

TEST_F(Driver, StoresPresetPreferencesForLaterLaunches) {
    Launch({.prefs = R"({"count": 3, "share": 0.5, "name": "Ada"})"});
    EXPECT_EQ(Pref("count"), 3);
    Kill();
    // No preferences are given this time, so the values can come from nowhere but the data folder,
    // and the kill left no chance to save at exit.
    Launch({});
    EXPECT_EQ(Pref("share"), 0.5);
    EXPECT_EQ(Pref("name"), "Ada");
}

TEST_F(Driver, CountsTheComponentsThatTheRunMadeByTheirFullNames) {
    Boot();
    const Json counts = Do("components")["components"];
    EXPECT_EQ(counts.Get("Gonflo::GameManager", 0), 1);
    EXPECT_EQ(counts.Get("Gonflo::SoundManager", 0), 1) << "made in the services scene, and kept";
    Do("wait 1");
    Hold(270, 600, 0.5f);
    // A lower bound, as the hold just before makes a balloon and there may be others.
    EXPECT_GE(Do("components")["components"].Get("Gonflo::Balloon", 0), 1);
}

TEST_F(Driver, RefusesASecondGameOnTheSameFolder) {
    Launch({});
    // Waits for an answer, so that the first game is up and has the folder before the second one
    // tries for it.
    State();
    EXPECT_NE(DriverProcess({"--data", DataPath()}, "UTC").Finish(), 0);
}

TEST(DriverRuns, EndAtOnceOnAConfigurationThatIsMissingOrNoObject) {
    const Engine::Files::TemporaryFolder folder;
    for (const char* text : {"", "[1, 2]", "{\"QW_Rope\": ", "3"}) {
        SCOPED_TRACE(text);
        const std::string file = folder.Path() + "/config.json";
        // The stream is a temporary and closes at the end of this statement, so the text is in the
        // file before the driver starts.
        std::ofstream(file) << text;
        EXPECT_NE(DriverProcess({"--data", folder.Path(), "--config", file}, "UTC").Finish(), 0);
    }
    EXPECT_NE(DriverProcess({"--data", folder.Path(), "--config", folder.Path() + "/none.json"}, "UTC").Finish(), 0);
    // Neither an endless one nor a pipe that nobody writes is waited on.
    EXPECT_NE(DriverProcess({"--data", folder.Path(), "--config", "/dev/zero"}, "UTC").Finish(), 0);
    const std::string pipe = folder.Path() + "/pipe.json";
    // Opening a named pipe for reading normally blocks until somebody opens it for writing, and
    // nobody does here.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    EXPECT_NE(DriverProcess({"--data", folder.Path(), "--config", pipe}, "UTC").Finish(), 0);
    EXPECT_NE(DriverProcess({"--data", folder.Path(), "--prefs", pipe}, "UTC").Finish(), 0);
}

TEST(DriverWatch, EndsAProgramThatStandsStillButNotOneThatWorksSlowly) {
    const Engine::Files::TemporaryFolder folder;
    const std::string pipe = folder.Path() + "/pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    // Some seconds of work before the first answer, as on a busy machine; then a wait on a pipe that nobody writes,
    // as on an odd file.
    DriverProcess program({"-c",
                           "read line; i=0; while [ $i -lt 1000000 ]; do i=$((i+1)); done; echo '{}'; "
                           "read line; read line < " +
                               pipe},
                          "UTC", "/bin/sh");
    // The limit is on standing still, not on the time to an answer: the counting loop may take far
    // longer than half a second, while the blocked read is ended after about that long.
    program.WatchForHangs(0.5f);
    EXPECT_EQ(program.Ask("work"), Json::Object());
    EXPECT_THROW(program.Ask("wait"), std::runtime_error);
    // The failed Ask has already reaped the program, so this returns the status kept from then,
    // 137.
    EXPECT_EQ(program.Finish(), 128 + SIGKILL);
}

TEST(DriverRuns, EndAtOnceOnAnEmptyDataFolder) {
    EXPECT_NE(DriverProcess({"--data", ""}, "UTC").Finish(), 0);
}

TEST(DriverRuns, WarnOfAKeyThatTheConfigurationGivesTwice) {
    const Engine::Files::TemporaryFolder folder;
    const std::string file = folder.Path() + "/config.json";
    std::ofstream(file) << R"({"QuickWinsV2": {"AirplaneMode": false}, "Energy": {"maxEnergy": 3, "maxEnergy": 4}})";
    DriverProcess game({"--data", folder.Path() + "/data", "--config", file}, "UTC");
    // The answer to this wait shows that the start is over, so the warning is among the events
    // asked for next.
    game.Ask("wait 0.1");
    std::vector<std::string> warnings;
    const Json events = game.Ask("events");
    for (const Json& event : events["events"].Items())
        if (event["kind"] == Json("log")) warnings.push_back(event["name"].As<std::string>());
    EXPECT_THAT(warnings, testing::Contains("Configuration: Energy.maxEnergy is given twice, and the last one counts"));
    // A key given twice earns a warning but is no failure: the run still ends with 0.
    EXPECT_EQ(game.Finish(), 0);
}

TEST(DriverRuns, AreRepeatable) {
    const auto run = [] {
        // A folder for each run keeps the second from finding what the first saved. It is declared
        // before the game, so it is destroyed after it, once the process has been killed.
        const Engine::Files::TemporaryFolder folder;
        DriverProcess game({"--data", folder.Path(), "--seed", "7"}, "UTC");
        std::string answers;
        for (const char* command : {"wait 5", "down 270 700", "wait 1.2", "up", "wait 3", "state", "events", "prefs"})
            answers += game.Ask(command).Dump() + '\n';
        return answers;
    };
    // The answers are compared as text, so any difference in state, events or preferences between
    // two runs with the same seed shows.
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace Testing
