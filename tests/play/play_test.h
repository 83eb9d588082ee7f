#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/storage/files.h"
#include "play/copied_game.h"
#include "play/driver_process.h"
#include "support/json_printer.h"
#include "support/saved_keys.h"

namespace Testing {

using Engine::Json;

/// Plays the real game through `gonflo-drive`, in a data folder of its own. An exception in the game's log fails the
/// test, and so does an error that it does not take with `TakeEvents("log")`. What cannot be done throws, which ends
/// the test with a message that shows the screen.
class PlayTest : public testing::Test {
protected:
    static constexpr const char* LevelKey = SavedKeys::Level;
    static constexpr const char* CoinsKey = SavedKeys::Coins;
    static constexpr int LevelScene = 3;
    static constexpr int ClassicMapScene = 4;
    static constexpr int MapScene = 6;

    struct Options {
        /// JSON laid over the records' own defaults, with the connectivity check off unless it says otherwise.
        std::string config = "{}";
        /// A file in content/cohorts/, by its name alone, in place of `config`.
        std::string cohort;
        /// The saved level; 0 leaves it as it is.
        int level = 0;
        /// JSON stored before the launch.
        std::string prefs = "{}";
        int seed = 1;
        std::string clock = "2027-01-15T10:00:00Z";
        std::string timeZone = "UTC";
        std::string size = "540x960";
        /// Files laid over the content of a copy of the game, by their paths there: {{"rooms/first.json", "{...}"}}.
        /// The copy is installed for the test at its first launch with any, and runs every launch after it, keeping
        /// the files. What it writes to standard error is kept for `ErrorOutput`.
        std::map<std::string, std::string> content;
        /// The program that opens the links that the game opens, as the desktop's opener does; none, and a link is
        /// only noted as an event.
        std::string opener;
        /// The seconds for which the game may stand still, running not at all, while a command waits for its answer
        /// or the game for its end; 0 for no limit. A test that guards against a hang sets a few, so that it fails
        /// in seconds, whatever the machine's load.
        float hangSeconds = 0;
        /// Where the game's standard error goes, as "/dev/full", in place of the test's own or the copy's file.
        std::string errorOutput;
    };

    void TearDown() override { Quit(); }

    /// Starts the game and runs no frame. A game that is running quits first, so a second call is a relaunch.
    void Launch(const Options& options);
    /// Launches, and waits for the first level or map.
    void Boot(const Options& options);
    void Boot() { Boot({}); }
    void Quit();
    void Kill();
    /// Lets a game that is to quit by itself run on until it does, and gives its exit status: 128 and more for a
    /// signal. Throws when it is still running after that many seconds.
    int AwaitEnd(float seconds = Patience);
    /// What a copy of the game has written to standard error.
    std::string ErrorOutput() const;
    /// See `DriverProcess::LimitFileSize`.
    void LimitFileSize(unsigned long bytes) { Game().LimitFileSize(bytes); }

    /// Sends a command that must not fail.
    Json Do(const std::string& command);
    Json Try(const std::string& command) { return Game().Ask(command); }
    void Wait(float seconds) { Do(fmt::format("wait {}", seconds)); }
    /// Runs the game until `condition` holds, for at most `seconds`.
    void WaitUntil(std::string_view what, const std::function<bool()>& condition, float seconds = Patience);
    void WaitForButton(const std::string& name, float seconds = Patience);
    void WaitForScreen(const std::string& name, float seconds = Patience);
    void WaitForScene(int index, float seconds = Patience);
    void WaitForPhase(const std::string& phase, float seconds = Patience);
    void WaitForText(const std::string& part, float seconds = Patience);
    /// Waits until the button can be reached, and taps it.
    void Tap(const std::string& name);
    /// Keeps a finger on a point of the screenshot for that long.
    void Hold(float x, float y, float seconds);
    /// Taps through whatever is showing, to the next level or mini-game that can be played.
    void GoOnward();
    /// Leaves a level that has not begun for the map, past the popup of a new booster.
    void GoHome();
    /// Lets what opens by itself show, and closes it, one popup after another.
    void CloseWhatOpens();
    /// Hands the level or mini-game to the scripted player: "won", "lost" or "stuck".
    std::string Play() { return Do("play")["result"].As<std::string>(); }

    Json State() { return Do("state"); }
    int Scene() { return State()["scene"].As<int>(); }
    /// Null outside a level.
    Json LevelState() { return State()["level"]; }
    /// "waiting", "playing", "climbing", "won" or "lost"; empty outside a level.
    std::string Phase();
    int Moves() { return LevelState()["moves"].As<int>(); }
    std::vector<std::string> Texts() { return State()["texts"].As<std::vector<std::string>>(); }
    bool HasButton(const std::string& nameOrText);
    bool HasScreen(const std::string& name);
    /// Whether some visible text contains `part`.
    bool Shows(const std::string& part);
    /// Null when it is not set.
    Json Pref(const std::string& key);
    /// The saved balance.
    int Coins();
    /// The events of that kind since the last call for it, or only those of one name.
    std::vector<Json> TakeEvents(std::string_view kind, std::string_view name = {});
    std::string DataPath() const { return folder.Path() + "/data"; }

private:
    static constexpr float Patience = 20;

    DriverProcess& Game();
    void CollectEvents();
    std::string WriteFile(const std::string& name, const std::string& contents) const;

    Engine::Files::TemporaryFolder folder;
    std::optional<CopiedGame> copy;
    std::optional<DriverProcess> game;
    std::vector<Json> events;
};

}  // namespace Testing
