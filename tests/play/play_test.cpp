/*
 * Drives one game process by text commands and reads its JSON answers. `Launch` writes the
 * configuration and preferences to files and starts the process, `Do` turns an answer with an
 * "error" into an exception that shows the state, and the waits let the game run in short steps
 * until a condition holds. Events gather in one list that outlives a relaunch; `TakeEvents`
 * removes what a test asks for, and an unexpected error still there at `Quit` fails the test.
 */
#include "play/play_test.h"

#include "engine/storage/resources.h"

namespace Testing {
namespace {

// Timeouts are counted in the seconds asked of `wait`, not by a clock: a limit of 20 is about 100
// polls.
constexpr float PollSeconds = 0.2f;

/// The game marks a loss at a choke point and a new level of the pass with errors, and so does the debug panel's
/// lifecycle log, which the testers' crawl switches on.
bool IsRoutine(const std::string& error) {
    // This excuses entries only in `Quit`; `TakeEvents("log")` still returns them, so a test can
    // count them.
    return error == "choke point revive" || error.starts_with("Level up ") || error.starts_with("^^^^^^ ");
}

// A value that the test gives for `AirplaneMode` wins, and the record's other keys are kept: `{}`
// becomes `{"QuickWinsV2": {"AirplaneMode": false}}`.
Json Offline(const std::string& text) {
    Json config = Json::Parse(text, "the test's configuration");
    Json record = config.Has("QuickWinsV2") ? config["QuickWinsV2"] : Json::Object();
    if (!record.Has("AirplaneMode")) record.Set("AirplaneMode", false);
    config.Set("QuickWinsV2", record);
    return config;
}

}  // namespace

void PlayTest::Launch(const Options& options) {
    Quit();
    // A cohort's file is passed as it stands, without `Offline`.
    const std::string config = options.cohort.empty() ? Offline(options.config).Dump()
                                                      : Engine::Resources::Text("cohorts/" + options.cohort + ".json");
    const std::string prefs =
        options.level ? Json::Parse(options.prefs).Set(LevelKey, options.level).Dump() : options.prefs;
    // Created only once, since a second `emplace` would discard the copy with the files laid over
    // it earlier.
    if (!options.content.empty() && !copy) copy.emplace();
    for (const auto& [path, text] : options.content) copy->Write(path, text);
    std::vector<std::string> arguments{"--data",   DataPath(),
                                       "--config", WriteFile("config.json", config),
                                       "--prefs",  WriteFile("prefs.json", prefs),
                                       "--seed",   std::to_string(options.seed),
                                       "--clock",  options.clock,
                                       "--size",   options.size};
    if (!options.opener.empty()) arguments.insert(arguments.end(), {"--opener", options.opener});
    std::string errors = options.errorOutput;
    if (errors.empty() && copy) errors = folder.Path() + "/errors.txt";
    game.emplace(std::move(arguments), options.timeZone, copy ? copy->Driver() : "", errors);
    game->WatchForHangs(options.hangSeconds);
}

void PlayTest::Boot(const Options& options) {
    Launch(options);
    // The level and both maps have indices from 3 up; a lower one means that the game has not got
    // that far.
    WaitUntil("a level or a map", [this] { return Scene() >= LevelScene; });
}

void PlayTest::Quit() {
    // A game that was killed or has ended can answer no command, so neither its log nor its exit
    // status is checked here.
    if (!game || !game->IsRunning()) return;
    for (const Json& entry : TakeEvents("log"))
        if (entry["level"] != "warning" && !IsRoutine(entry["name"].As<std::string>()))
            ADD_FAILURE() << "The game logged " << entry.Dump();
    EXPECT_EQ(game->Finish(), 0);
}

int PlayTest::AwaitEnd(float seconds) {
    for (; Game().IsRunning(); seconds -= PollSeconds) {
        if (seconds <= 0) throw std::runtime_error("The game is still running\n" + State().Dump());
        try {
            // `Try` lets an error answer pass, and the exception raised when the process goes away
            // is swallowed; `IsRunning` alone decides whether to go on.
            Try(fmt::format("wait {}", PollSeconds));
        } catch (const std::runtime_error&) {
            // It has gone, and that is what it was meant to do.
        }
    }
    return Game().Finish();
}

std::string PlayTest::ErrorOutput() const {
    return Engine::Files::Read(folder.Path() + "/errors.txt").value_or("");
}

void PlayTest::Kill() {
    // The events must be fetched while the process can still answer; they stay in the list for the
    // `Quit` of a later run.
    CollectEvents();
    Game().Kill();
}

Json PlayTest::Do(const std::string& command) {
    Json answer = Try(command);
    if (answer.Has("error"))
        throw std::runtime_error(fmt::format("{}: {}\n{}", command, answer.Dump(), State().Dump()));
    return answer;
}

void PlayTest::WaitUntil(std::string_view what, const std::function<bool()>& condition, float seconds) {
    // The condition is checked before the time left, so one that already holds runs no frames, and
    // the last wait is still followed by a check.
    for (; !condition(); seconds -= PollSeconds) {
        if (seconds <= 0) throw std::runtime_error(fmt::format("Waited in vain for {}\n{}", what, State().Dump()));
        Wait(PollSeconds);
    }
}

void PlayTest::WaitForButton(const std::string& name, float seconds) {
    WaitUntil(
        name, [&] { return HasButton(name); }, seconds);
}

void PlayTest::WaitForScreen(const std::string& name, float seconds) {
    WaitUntil(
        name, [&] { return HasScreen(name); }, seconds);
}

void PlayTest::WaitForScene(int index, float seconds) {
    WaitUntil(
        fmt::format("scene {}", index), [&] { return Scene() == index; }, seconds);
}

void PlayTest::WaitForPhase(const std::string& phase, float seconds) {
    WaitUntil(
        phase, [&] { return Phase() == phase; }, seconds);
}

void PlayTest::WaitForText(const std::string& part, float seconds) {
    WaitUntil(
        part, [&] { return Shows(part); }, seconds);
}

void PlayTest::Tap(const std::string& name) {
    WaitForButton(name);
    Do("tap " + name);
}

void PlayTest::CloseWhatOpens() {
    Wait(1.5f);
    while (HasButton("Close")) {
        Tap("Close");
        Wait(1.5f);
    }
}

void PlayTest::GoOnward() {
    if (Do("onward")["result"] != "level") throw std::runtime_error("No way on from\n" + State().Dump());
}

void PlayTest::GoHome() {
    // The condition also acts: each poll that finds "Collect" taps it, which clears the way to the
    // home button.
    WaitUntil("the home button", [this] {
        if (HasButton("Collect")) Tap("Collect");
        return HasButton("Home");
    });
    Tap("Home");
}

void PlayTest::Hold(float x, float y, float seconds) {
    Do(fmt::format("down {} {}", x, y));
    Wait(seconds);
    Do("up");
    Wait(2.f / 60);
}

std::string PlayTest::Phase() {
    const Json level = LevelState();
    return level.IsNull() ? "" : level["phase"].As<std::string>();
}

bool PlayTest::HasButton(const std::string& nameOrText) {
    const Json state = State();
    return std::ranges::any_of(state["buttons"].Items(), [&](const Json& button) {
        return button["name"] == nameOrText || button["text"] == nameOrText;
    });
}

bool PlayTest::HasScreen(const std::string& name) {
    const Json state = State();
    return std::ranges::count(state["screens"].Items(), Json(name)) > 0;
}

bool PlayTest::Shows(const std::string& part) {
    // The part may lie anywhere in a text, so "3/30" is also found in "33/30".
    return std::ranges::any_of(Texts(), [&](const std::string& text) { return text.find(part) != text.npos; });
}

Json PlayTest::Pref(const std::string& key) {
    const Json answer = Do("prefs");
    const Json* value = answer["prefs"].Find(key);
    return value ? *value : Json();
}

int PlayTest::Coins() {
    const Json coins = Pref(CoinsKey);
    return coins.IsNull() ? 0 : coins.As<int>();
}

std::vector<Json> PlayTest::TakeEvents(std::string_view kind, std::string_view name) {
    CollectEvents();
    std::vector<Json> taken;
    // Each match is copied out before it is erased, in the order of arrival; an empty name takes
    // every event of the kind.
    std::erase_if(events, [&](const Json& event) {
        const bool wanted = event["kind"] == kind && (name.empty() || event["name"] == name);
        if (wanted) taken.push_back(event);
        return wanted;
    });
    return taken;
}

DriverProcess& PlayTest::Game() {
    if (!game) throw std::logic_error("The game was not launched");
    return *game;
}

void PlayTest::CollectEvents() {
    const Json answer = Do("events");
    std::ranges::copy(answer["events"].Items(), std::back_inserter(events));
}

std::string PlayTest::WriteFile(const std::string& name, const std::string& contents) const {
    const std::string path = folder.Path() + "/" + name;
    if (const std::error_code error = Engine::Files::Replace(path, contents)) throw std::system_error(error, path);
    return path;
}

}  // namespace Testing
