/*
 * Turns a line of text into an action on the driver and a JSON answer. Execute takes the first
 * word, finds the entry of that name in `Commands`, checks the number of arguments against its
 * usage and runs it. The action then takes its own arguments from the same object and throws
 * CommandError for what it cannot do, which Execute turns into an error answer. Actions with
 * nothing to tell are wrapped by Done. Some actions only feed the input or the clock, while others
 * run frames, so a script puts waits between the former.
 */
#include "drive/commands.h"

#include <chrono>
#include <cmath>
#include <sstream>

#include "app/command_line.h"
#include "drive/arguments.h"
#include "drive/census.h"
#include "drive/driver.h"
#include "drive/players/play.h"
#include "drive/players/wayfinder.h"
#include "drive/state.h"
#include "engine/input/input.h"
#include "engine/platform/clock.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/storage/prefs.h"
#include "engine/storage/write_cut.h"
#include "engine/ui/ui_survey.h"
#include "frontend/debug/ui_crawler.h"

using namespace Engine;

namespace Drive {
namespace {

// At 60 frames a second, `play` hands Play 36000 frames.
constexpr int LongestPlaySeconds = 600;

// Takes two words, x and then y, as measured on a screenshot from the top left. On a screen 800
// high, "10 100" becomes the engine's point (10, 700).
Vec2 PointOf(Arguments& arguments) {
    const float x = float(arguments.Number());
    return FlipY({x, float(arguments.Number())});
}

// Rounds to the nearest frame: 0.5 seconds are 30 frames, 0.01 seconds are 1 and 0.005 seconds are
// none. The limit on numbers keeps the product near 6e12 at most, well within 64 bits.
std::int64_t FramesIn(Arguments& arguments) {
    const double seconds = arguments.Number();
    if (seconds < 0) throw CommandError("cannot wait a negative time");
    return std::llround(seconds * Driver::FramesPerSecond);
}

void RunSeconds(Driver& driver, Arguments& arguments) {
    driver.RunFrames(FramesIn(arguments));
}

void Down(Driver&, Arguments& arguments) {
    Input::PressFinger(PointOf(arguments));
}
void Move(Driver&, Arguments& arguments) {
    Input::MoveFinger(PointOf(arguments));
}
void Up(Driver&, Arguments&) {
    Input::LiftFinger();
}

void Tap(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Rest();
    // In the background RunFrames only moves the clock, so no frame would run between the press
    // and the lift.
    if (driver.world.IsPaused()) throw CommandError("the app is in the background");
    // The first control whose name or shown text equals the whole argument wins, so where several
    // share a text the order of the survey decides. Its point goes to the driver as it is, with no
    // FlipY.
    for (const UiSurvey::Target& target : UiSurvey::ReachableControls())
        if (target.name == name || target.text == name) return driver.Tap(target.point);
    throw CommandError(fmt::format("no button \"{}\" can be reached", name));
}

void Back(Driver&, Arguments&) {
    Input::TapKey(Key::Back);
}

/// One key, or several held together: "a+f".
void PressKeys(Driver&, Arguments& arguments) {
    // Every name is looked up before the first key goes down, so an unknown one in a combination
    // leaves no key held.
    std::vector<Key> keys;
    std::istringstream names(arguments.Word());
    for (std::string name; std::getline(names, name, '+');) {
        const auto key = Input::KeyNamed(name);
        if (!key) throw CommandError(fmt::format("no such key: \"{}\"", name));
        keys.push_back(*key);
    }
    // All keys go down before the first comes up, so that for "a+f" both are held at once.
    std::ranges::for_each(keys, Input::PressKey);
    std::ranges::for_each(keys, Input::ReleaseKey);
}

void Type(Driver&, Arguments& arguments) {
    Input::Type(arguments.Rest());
}
void Pause(Driver&, Arguments&) {
    Platform::SetInBackground(true);
}
void Resume(Driver&, Arguments&) {
    Platform::SetInBackground(false);
}
void Skip(Driver&, Arguments& arguments) {
    Clock::Skip(TimeSpan::FromSeconds(arguments.Number()));
}

/// The screen is laid out again at once, in frames in which no time passes: one for what is placed by the screen's
/// size, and one for what is placed beside that. What is seen next is what that size shows at the same moment of play.
constexpr int LayoutFrames = 2;

void Resize(Driver& driver, Arguments& arguments) {
    const auto [width, height] = Gonflo::ParseScreenSize(arguments.Word());
    Screen::SetWindowSize(width, height);
    // This calls the world directly, because the driver's RunFrames would let a sixtieth of a
    // second pass with each frame. In the background no frame is run here.
    for (int frame = 0; frame < LayoutFrames && !driver.world.IsPaused(); ++frame) driver.world.RunFrame(0);
}

Json Shot(Driver&, Arguments& arguments) {
    const std::string path = arguments.Rest();
    Graphics& graphics = Use<Graphics>();
    const auto start = std::chrono::steady_clock::now();
    const Picture picture = graphics.Capture();
    // The time is read before the PNG is saved, so "ms" covers the capture alone. It is real time,
    // not the game's clock, and differs from run to run.
    const std::chrono::duration<float, std::milli> taken = std::chrono::steady_clock::now() - start;
    if (!picture.SavePng(path)) throw CommandError("could not write " + path);
    return Json::Object({{"drawCalls", graphics.Stats().drawCalls}, {"ms", taken.count()}});
}

Json PlayLevel(Driver& driver, Arguments&) {
    return Json::Object({{"result", Play(driver, LongestPlaySeconds * Driver::FramesPerSecond)}});
}

Json PlayAWhile(Driver& driver, Arguments& arguments) {
    return Json::Object({{"result", Play(driver, FramesIn(arguments))}});
}

Json Onward(Driver& driver, Arguments&) {
    if (driver.world.IsPaused()) throw CommandError("the app is in the background");
    return Json::Object({{"result", Wayfinder(driver).ReachLevel() ? "level" : "stuck"}});
}

Json Crawl(Driver& driver, Arguments& arguments) {
    // Read before the crawler is made, so that a wrong argument leaves no crawler behind.
    const std::int64_t frames = FramesIn(arguments);
    auto& crawler = Object::Create("UICrawler").Add<Gonflo::UICrawler>();
    crawler.object.MakePersistent();
    // Here nothing needs sparing, and a daily reward's popup must not trap the crawl.
    crawler.excludeNames = {"Console"};
    crawler.StartCrawl();
    // Frames are run one by one so that the loop ends as soon as the crawler stops by itself, even
    // if time is left.
    for (std::int64_t left = frames; left > 0 && crawler.IsCrawling(); --left) driver.RunFrames(1);
    crawler.StopCrawl();
    crawler.object.Destroy();
    const std::string& exception = crawler.ExceptionLog();
    return Json::Object(
        {{"taps", int(crawler.GetTouchReport().size())}, {"exception", exception.empty() ? Json() : exception}});
}

Json State(Driver&, Arguments&) {
    return DescribeState();
}
Json Layout(Driver&, Arguments&) {
    return DescribeLayout();
}
Json Events(Driver& driver, Arguments&) {
    return Json::Object({{"events", driver.events.Take()}});
}
Json Components(Driver&, Arguments&) {
    return Json::Object({{"components", DescribeComponents()}});
}
Json SavedPrefs(Driver&, Arguments&) {
    return Json::Object({{"prefs", Prefs::ToJson()}});
}

Json Writes(Driver&, Arguments&) {
    return Json::Object({{"writes", WriteCut::Count()}});
}
void CrashAt(Driver&, Arguments& arguments) {
    const double nth = arguments.Number();
    if (nth < 0 || nth != std::floor(nth)) throw CommandError("the write is counted by a whole number");
    WriteCut::Arm(int(nth));
}

void Quit(Driver& driver, Arguments&) {
    // This ends Serve's loop, but only after the answer to this command has been printed.
    driver.world.RequestQuit();
    Platform::Quit();
}

/// Makes a command of an action that has nothing to tell.
template <void (*Action)(Driver&, Arguments&)>
Json Done(Driver& driver, Arguments& arguments) {
    Action(driver, arguments);
    return Json::Object();
}

// One entry of the command table. `usage` serves as the name to match, the count of arguments to
// check and the help in the error message, so changing it changes what is accepted.
struct Command {
    /// The name, then a word for each argument. A last word that ends in "..." takes the rest of the line.
    std::string_view usage;
    Json (*run)(Driver&, Arguments&);

    // Expects the command's name to be taken from `arguments` already, hence the 1 subtracted from
    // the words of the usage. "down X Y" wants exactly 2 words. "tap NAME..." wants at least 1, so
    // "tap Play now", with 2 left, passes.
    bool Accepts(const Arguments& arguments) const {
        const int wanted = Arguments(usage).Count() - 1;
        return usage.ends_with("...") ? arguments.Count() >= wanted : arguments.Count() == wanted;
    }
};

// clang-format off
constexpr Command Commands[] = {
    {"wait SECONDS", Done<RunSeconds>},
    {"down X Y", Done<Down>},
    {"move X Y", Done<Move>},
    {"up", Done<Up>},
    {"tap NAME...", Done<Tap>},
    {"back", Done<Back>},
    {"key KEY", Done<PressKeys>},
    {"type TEXT...", Done<Type>},
    {"pause", Done<Pause>},
    {"resume", Done<Resume>},
    {"skip SECONDS", Done<Skip>},
    {"resize WxH", Done<Resize>},
    {"play", PlayLevel},
    {"playfor SECONDS", PlayAWhile},
    {"onward", Onward},
    {"crawl SECONDS", Crawl},
    {"shot FILE...", Shot},
    {"state", State},
    {"layout", Layout},
    {"events", Events},
    {"prefs", SavedPrefs},
    {"writes", Writes},
    {"crash NTH", Done<CrashAt>},
    {"components", Components},
    {"quit", Done<Quit>},
};
// clang-format on

}  // namespace

// The handler covers the whole body, so any standard exception from a command becomes its answer
// and the caller can go on to the next line. What the command did before it threw is not undone.
Json Execute(Driver& driver, std::string_view line) try {
    Arguments arguments(line);
    const std::string name = arguments.Word();
    for (const Command& command : Commands) {
        // Whole words are compared, so "play" does not match "playfor".
        if (Arguments(command.usage).Word() != name) continue;
        if (!command.Accepts(arguments)) throw CommandError(fmt::format("usage: {}", command.usage));
        return command.run(driver, arguments);
    }
    throw CommandError("no such command: " + name);
} catch (const std::exception& failure) {
    return Json::Object({{"error", failure.what()}});
}

}  // namespace Drive
