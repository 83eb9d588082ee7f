/*
 * Parses the command line, opens the window, runs the game in it, and turns the outcome into an
 * exit code.
 */
#include <cstdlib>
#include <random>

#include "app/command_line.h"
#include "app/launch.h"
#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/platform/window.h"

using namespace Engine;
using namespace Gonflo;

namespace {

constexpr Color BarColor = Color::Hex(0x2b2350);

/// Whether the run ended as it should.
bool Play(const LaunchOptions& options) {
    const ScreenSize size = options.size.value_or(ScreenSize());
    Platform::Window window({"Gonflo", size.width, size.height, BarColor});
    // `Launch` boots into the current world, so this must exist first. It is destroyed before the
    // window, which was made earlier.
    World world(std::random_device{}());
    window.Connect();
    Launch(options);
    Use<Mixer>().OpenDevice();
    window.Run();
    return !world.HasFailed();
}

}  // namespace

int main(int count, char** arguments) try {
    const CommandLine commandLine{.description = "Gonflo: hold to inflate a balloon, let go, and climb."};
    const auto options = commandLine.Parse(count, arguments);
    // A request for help leaves no options and counts as success.
    return !options || Play(*options) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    Log::ToStandardError(fmt::format("gonflo: {}\n", failure.what()));
    return EXIT_FAILURE;
}
