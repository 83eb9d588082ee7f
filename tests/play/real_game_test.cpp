#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "engine/storage/files.h"
#include "support/stall_watch.h"

namespace {

using namespace std::chrono_literals;

/// The game as a player starts it, with its window on SDL's offscreen driver, and what it left in its data folder.
class RealGame {
public:
    /// What the game writes to standard error goes to `errors`. `saved` are files in its data folder, by name.
    explicit RealGame(const char* errors = "/dev/null", const std::map<std::string, std::string>& saved = {}) {
        std::ofstream(folder.Path() + "/config.json") << R"({"QuickWinsV2": {"AirplaneMode": false}})";
        std::filesystem::create_directories(DataPath());
        for (const auto& [name, contents] : saved) std::ofstream(DataPath() + "/" + name) << contents;
        std::string program = Engine::Files::ExecutableFolder() + "/gonflo";
        std::string data = DataPath();
        std::string config = folder.Path() + "/config.json";
        process = fork();
        if (process != 0) return;
        setenv("SDL_VIDEODRIVER", "offscreen", true);
        setenv("ALSOFT_DRIVERS", "null", true);
        // The libraries behind a window keep some memory to the end, which a sanitized build would report as it exits.
        const char* sanitizer = std::getenv("ASAN_OPTIONS");
        setenv("ASAN_OPTIONS", (std::string(sanitizer ? sanitizer : "") + ":detect_leaks=0").c_str(), true);
        for (const int signal : {SIGHUP, SIGTERM}) std::signal(signal, SIG_DFL);
        freopen("/dev/null", "w", stdout);
        freopen(errors, "w", stderr);
        char data_[] = "--data", config_[] = "--config";
        char* words[] = {program.data(), data_, data.data(), config_, config.data(), nullptr};
        execv(words[0], words);
        _exit(127);
    }
    RealGame(const RealGame&) = delete;
    ~RealGame() {
        if (!status) End(SIGKILL);
    }

    std::string DataPath() const { return folder.Path() + "/data"; }
    std::string Analytics() const { return Engine::Files::Read(DataPath() + "/analytics.jsonl").value_or(""); }

    /// Waits until the first level has begun; false when the game ended or stood still first.
    bool Started() {
        Testing::StallWatch watch(process, HangSeconds);
        while (Analytics().find("\"progression\"") == std::string::npos) {
            if (Ended() || watch.Stalled()) return false;
            std::this_thread::sleep_for(100ms);
        }
        return true;
    }

    /// The exit status, or 128 plus the signal that ended it; -1 when it stood still instead of ending.
    int End(int signal) {
        kill(process, signal);
        Testing::StallWatch watch(process, HangSeconds);
        while (!Ended()) {
            if (watch.Stalled()) {
                kill(process, SIGKILL);
                waitpid(process, nullptr, 0);
                return *(status = -1);
            }
            std::this_thread::sleep_for(50ms);
        }
        return *status;
    }

private:
    /// A game that runs not at all for so long waits on what never comes; a busy machine only slows it.
    static constexpr float HangSeconds = 10;

    /// Whether it has ended, and with what status.
    bool Ended() {
        int outcome = 0;
        if (status || waitpid(process, &outcome, WNOHANG) != process) return status.has_value();
        status = WIFEXITED(outcome) ? WEXITSTATUS(outcome) : 128 + WTERMSIG(outcome);
        return true;
    }

    Engine::Files::TemporaryFolder folder;
    pid_t process = 0;
    std::optional<int> status;
};

TEST(RealGameSignals, AHangUpQuitsAndSavesAsATerminationDoes) {
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        RealGame game;
        ASSERT_TRUE(game.Started());
        EXPECT_EQ(game.End(signal), 0);
        EXPECT_NE(game.Analytics().find("\"ClosureRanking\""), std::string::npos) << "sent as the game quits";
    }
}

TEST(RealGameOutput, AnErrorStreamThatTakesNothingLosesTheLinesAndNotTheGame) {
    // A store that cannot be read is set aside with a warning as the game starts.
    RealGame game("/dev/full", {{"prefs.db", "not a store"}});
    ASSERT_TRUE(game.Started());
    EXPECT_TRUE(std::filesystem::exists(game.DataPath() + "/prefs.db.unreadable-1")) << "it had something to say";
    EXPECT_EQ(game.End(SIGTERM), 0);
}

}  // namespace
