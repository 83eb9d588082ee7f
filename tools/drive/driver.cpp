/*
 * Launches the game and moves it on by fixed steps of a sixtieth of a second. The screen size and
 * the clock are set before the launch, so that the game starts with them. Tap is built on
 * RunFrames, so the frames it takes count as game time.
 */
#include "drive/driver.h"

#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/platform/clock.h"
#include "engine/platform/screen.h"
#include "engine/storage/write_cut.h"
#include "publisher/local/local_publisher.h"

using namespace Engine;

namespace Drive {
namespace {

constexpr int TapFramesDown = 3;
constexpr int TapFramesAfter = 2;

}  // namespace

Driver::Driver(const Gonflo::LaunchOptions& options, std::uint64_t seed, DateTime clock) : world(seed) {
    if (options.size) Screen::SetWindowSize(options.size->width, options.size->height);
    Clock::Set(clock);
    WriteCut::Install();
    Gonflo::Launch(options).reported.Subscribe(events, &EventLog::Record);
}

void Driver::RunFrames(std::int64_t count) {
    // The same span passes on the clock alone: 90 frames become 1.5 seconds.
    if (world.IsPaused()) return Clock::Skip(TimeSpan::FromSeconds(double(count) / FramesPerSecond));
    for (; count > 0 && !world.IsQuitRequested(); --count) {
        Http::WaitForAnswers();
        world.RunFrame(1.f / FramesPerSecond);
    }
}

void Driver::Tap(Vec2 point) {
    // A finger still held from an earlier command is lifted first, with a frame for the game to
    // see it, so that the press counts as a new touch.
    if (Input::GetFinger().isDown) {
        Input::LiftFinger();
        RunFrames(1);
    }
    Input::PressFinger(point);
    RunFrames(TapFramesDown);
    Input::LiftFinger();
    RunFrames(TapFramesAfter);
}

Vec2 FlipY(Vec2 point) {
    return {point.x, Screen::Height() - point.y};
}

}  // namespace Drive
