/*
 * Runs the game as a server on standard input and output. Main reads the options, sets standard
 * output aside for answers, builds the driver and hands both to Serve, which answers one line at a
 * time until the input ends or a quit is asked for. The exit status then tells whether an
 * exception was logged or the world failed.
 */
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <iostream>

#include "app/command_line.h"
#include "drive/commands.h"
#include "drive/driver.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"

using namespace Engine;

namespace {

/// An exception was logged, or the game could not go on.
constexpr int Failed = 1;
// Also the status when an exception escapes from Serve.
constexpr int CouldNotStart = 2;

// Negative seeds are accepted and wrap around: "-1" becomes 18446744073709551615. Trailing
// characters, as in "12x", are refused.
std::uint64_t ParseSeed(std::string_view text) {
    std::int64_t seed = 0;
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), seed);
    if (error != std::errc() || stop != text.end()) throw std::invalid_argument(fmt::format("Not a seed: {}", text));
    return std::uint64_t(seed);
}

DateTime ParseClock(const std::string& text) {
    const auto date = DateTime::ParseIso(text);
    if (!date) throw std::invalid_argument("Not a time like 2027-01-15T10:00:00Z: " + text);
    return *date;
}

/// Keeps standard output for the answers alone: whatever else is printed there goes to standard error from now on.
std::FILE* ClaimStandardOutput() {
    // The duplicate must be made before standard output is redirected, or the answers would go to
    // standard error as well.
    std::FILE* answers = fdopen(dup(STDOUT_FILENO), "w");
    dup2(STDERR_FILENO, STDOUT_FILENO);
    return answers;
}

void Serve(Drive::Driver& driver, std::FILE* answers) {
    for (std::string line; !driver.world.IsQuitRequested() && std::getline(std::cin, line);) {
        // A blank line gets no answer, so a caller must not wait for one.
        if (line.find_first_not_of(" \t\r") == line.npos) continue;
        const Json answer = Drive::Execute(driver, line);
        // Flushed before the answer is printed, so that whoever reads the answer finds the new
        // types in the file already.
        driver.census.Flush();
        fmt::print(answers, "{}\n", answer.Dump());
        // Output to a pipe is buffered, and a caller that waits for the answer before sending its
        // next command would wait forever without this.
        std::fflush(answers);
    }
    Platform::Quit();
    // A last time, for types made since the last answer, quitting included.
    driver.census.Flush();
}

}  // namespace

int main(int count, char** arguments) try {
    std::string prefsFile;
    std::string seed = "1";
    std::string clock = "2027-01-15T10:00:00Z";
    std::string opener;
    const Gonflo::CommandLine commandLine{
        .description = "Gonflo without a window: one command a line in, one JSON answer a line out.",
        .requiresDataFolder = true,
        .moreOptions = {{"--prefs", "FILE", "A JSON object of preferences to store before launch", prefsFile},
                        {"--seed", "N", "Seeds every random source", seed},
                        {"--clock", "TIME", "The wall clock at launch; the zone comes from TZ", clock},
                        {"--opener", "PROGRAM", "Opens the links that the game opens, as the desktop's opener would",
                         opener}},
    };
    // Parse fills the strings named in the options above, so they hold their defaults until here.
    auto options = commandLine.Parse(count, arguments);
    if (!options) return EXIT_SUCCESS;
    if (!prefsFile.empty()) options->presetPrefs = Gonflo::ReadJsonObject(prefsFile);

    std::FILE* answers = ClaimStandardOutput();
    // Output is claimed before this, as the launch may print. A wrong seed or clock throws before
    // the driver is built.
    Drive::Driver driver(*options, ParseSeed(seed), ParseClock(clock));
    if (!opener.empty())
        Platform::SetOpener([opener](const std::string& url) { return Platform::OpenWith(opener, url); });
    Serve(driver, answers);
    return driver.events.SawException() || driver.world.HasFailed() ? Failed : EXIT_SUCCESS;
} catch (const std::exception& failure) {
    Log::ToStandardError(fmt::format("gonflo-drive: {}\n", failure.what()));
    return CouldNotStart;
}
