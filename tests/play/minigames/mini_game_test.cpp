/*
 * Takes a test from launch to a chosen board of a mini-game, and back into play after a loss.
 * Enter chains the steps: WithMiniGame builds the configuration and preferences, Boot starts with
 * them, and three taps lead to the board. A game's line in the catalogue gives both the name of
 * its content file and the title in its progress key, which is set before the launch and read back
 * by Reached.
 */
#include "play/minigames/mini_game_test.h"

#include "engine/storage/resources.h"

namespace Testing {
namespace {

constexpr int DefaultLevelCount = 25;
constexpr int MiniGameMode = 2;

Json LineOf(const std::string& game) {
    return Engine::Resources::LoadJson("minigames/catalogue.json")[game];
}

std::string ProgressKey(const std::string& game) {
    return "MINIGAME_" + LineOf(game)["title"].As<std::string>();
}

// Merges objects level by level, with `changes` winning; a list is replaced whole. {"a": {"x": 1}}
// under {"a": {"y": 2}} gives {"a": {"x": 1, "y": 2}}.
Json Overlaid(Json base, const Json& changes) {
    for (const auto& [key, value] : changes.Members())
        base.Set(key, value.IsObject() && base.Has(key) ? Overlaid(base[key], value) : value);
    return base;
}

}  // namespace

int MiniGameTest::LastBoard(const std::string& game) {
    const std::string file = "minigames/" + LineOf(game)["folder"].As<std::string>() + ".json";
    const Json content = Engine::Resources::Exists(file) ? Engine::Resources::LoadJson(file) : Json::Object();
    // Without a file, or without boards in it, this is 25 - 1 = 24.
    return (content.Has("boards") ? int(content["boards"].Items().size()) : DefaultLevelCount) - 1;
}

PlayTest::Options MiniGameTest::WithMiniGame(const std::string& game, int board, Options options) {
    const Json config = Json::Object({{"ABTestList", Json::Object({{"MINIGAMES", true}, {"MINIGAMES_GRID", true}})},
                                      {"MiniGamesOrder", Json::Object({{"miniGamesList", Json::Array({game})}})}});
    // The number of boards won is also the index of the next one: 3 wins open the board at index
    // 3, whose button reads "Board 4".
    const Json prefs = Json::Object({{LevelKey, 6}, {ProgressKey(game), board}});
    options.config = Overlaid(config, Json::Parse(options.config)).Dump();
    options.prefs = Overlaid(prefs, Json::Parse(options.prefs)).Dump();
    return options;
}

void MiniGameTest::Enter(const std::string& game, int board, const Options& options) {
    Boot(WithMiniGame(game, board, options));
    Tap("MiniGames");
    Tap(game);
    Tap(fmt::format("Board {}", board + 1));
    WaitForMiniGame();
}

void MiniGameTest::WaitForMiniGame() {
    WaitUntil("a mini-game", [this] {
        const Json level = LevelState();
        return !level.IsNull() && level["mode"] == MiniGameMode && level["phase"] == "waiting";
    });
    Wait(1);
}

void MiniGameTest::Revive() {
    Tap("Revive");
    WaitUntil("play to go on", [this] { return Phase() != "lost"; });
}

int MiniGameTest::Reached(const std::string& game) {
    const Json saved = Pref(ProgressKey(game));
    return saved.IsNull() ? 0 : saved.As<int>();
}

}  // namespace Testing
