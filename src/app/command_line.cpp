/*
 * Turns a program's arguments into the options for `Launch`. The parser fills plain strings first;
 * the configuration file and the size are read from them only once the whole line has parsed.
 * Errors leave as exceptions for the caller to print.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <charconv>

#include "engine/storage/files.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr int SmallestSide = 16;
/// Far more than any configuration or preset needs, and a bound for a path that names an endless device.
constexpr std::size_t MostJsonBytes = 16 << 20;
constexpr int LargestSide = 8192;

// The number must take up the whole text, so "540px" fails. Empty text and a number too large for
// an int both leave `side` at 0, which the lower bound refuses.
std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const char* end = std::from_chars(text.begin(), text.end(), side).ptr;
    return end == text.end() && side >= SmallestSide && side <= LargestSide ? std::optional(side) : std::nullopt;
}

}  // namespace

std::optional<LaunchOptions> CommandLine::Parse(int count, char** arguments) const {
    LaunchOptions options;
    std::string configFile;
    std::string size;

    CLI::App parser(description);
    parser.add_option("--data", options.dataFolder, "The folder to save in")
        ->type_name("DIR")
        ->required(requiresDataFolder);
    parser.add_option("--config", configFile, "The remote configuration, in place of the shipped one")
        ->type_name("FILE");
    parser.add_option("--size", size, "The screen in pixels, such as 540x960")->type_name("WxH");
    // `option.value` is a reference, so the parser writes straight into the caller's string, and
    // the default shown in the help is what that string holds now.
    for (const Option& option : moreOptions)
        parser.add_option(option.name, option.value, option.help)->type_name(option.placeholder)->capture_default_str();
    try {
        // Only the request for help is caught here. Other parse errors pass on to the caller.
        parser.parse(count, arguments);
    } catch (const CLI::CallForHelp& help) {
        parser.exit(help);
        return std::nullopt;
    }

    // An empty folder would otherwise read as none given, and the game would save in a place of its own choosing.
    if (parser.count("--data") > 0 && options.dataFolder.empty())
        throw std::invalid_argument("--data: the folder is missing");
    // Without a file the configuration stays unset, and `Launch` takes the shipped one.
    if (!configFile.empty()) options.configuration = ReadJsonObject(configFile, &options.repeatedConfigurationKeys);
    if (!size.empty()) options.size = ParseScreenSize(size);
    return options;
}

ScreenSize ParseScreenSize(const std::string& text) {
    // "540x960" splits at the first x into "540" and "960". In "540x960x2" the height would be
    // "960x2", which is not a number to its end, so it is refused.
    if (const auto cross = text.find('x'); cross != text.npos) {
        const auto width = ParseSide(text.substr(0, cross));
        const auto height = ParseSide(text.substr(cross + 1));
        if (width && height) return {*width, *height};
    }
    throw std::invalid_argument(
        fmt::format("Not a size like 540x960, with sides of {} to {}: {}", SmallestSide, LargestSide, text));
}

Json ReadJsonObject(const std::string& path, std::vector<std::string>* repeatedKeys) {
    const Files::Reading reading = Files::ReadRegular(path, MostJsonBytes);
    if (!reading.contents)
        throw std::runtime_error(
            fmt::format("Cannot read {}: {}", path, reading.IsMissing() ? "it is missing" : reading.refusal));
    const std::string& text = *reading.contents;
    const Json json = Json::Parse(text, path);
    if (!json.IsObject()) json.Fail("expected an object");
    // Searched for in the text itself, since the game goes by the last value of a repeated key.
    if (repeatedKeys) *repeatedKeys = Json::RepeatedKeys(text);
    return json;
}

}  // namespace Gonflo
