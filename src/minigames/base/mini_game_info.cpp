/*
 * Turns lines of the catalogue into records, each read when its name is first asked for and then
 * kept in a map. `At` finds the name for a level and ends in `Named`, so both hand out entries of
 * that one map. Callers may hold on to them, because a `std::map` does not move its entries when
 * it grows.
 */
#include "minigames/base/mini_game_info.h"

#include "engine/storage/resources.h"
#include "framework/utility/qz_resources.h"
#include "gameplay/flow/room/level.h"
#include "startup/config/global_variables.h"

using namespace Engine;

namespace Gonflo {
namespace {

struct Catalogue {
    Json lines = Resources::LoadJson("minigames/catalogue.json");
    // The transparent comparison lets `find` take a `string_view` without making a string of it.
    std::map<std::string, MiniGameInfo, std::less<>> read;
};

MiniGameInfo Read(std::string_view name, const Json& line) {
    line.AllowOnly({"folder", "title", "color", "sky", "backdrop", "bubble"});
    // The paths follow the folder, not the name: "x" gives "minigames/x.json", "minigames/x/icon"
    // and "minigames/x/preview".
    const std::string folder = "minigames/" + line["folder"].As<std::string>();
    const std::string file = folder + ".json";
    return {.name = std::string(name),
            .miniGameTitle = line["title"].As<std::string>(),
            .spriteIconForButton = folder + "/icon",
            .previewImage = folder + "/preview",
            .backgroundButtonColor = line["color"].As<Color>(),
            .skyTop = line["sky"][0].As<Color>(),
            .skyBottom = line["sky"][1].As<Color>(),
            .backdrop = line["backdrop"].As<Color>(),
            .bubbleText = line["bubble"].As<std::string>(),
            .content = Resources::Exists(file) ? Resources::LoadJson(file) : Json::Object()};
}

}  // namespace

const MiniGameInfo& MiniGameInfo::Named(std::string_view name) {
    Catalogue& catalogue = Use<Catalogue>();
    if (const auto found = catalogue.read.find(name); found != catalogue.read.end()) return found->second;
    // `Read` finishes before anything is stored, so a name that throws leaves no half-read entry
    // behind.
    return catalogue.read.emplace(name, Read(name, catalogue.lines[name])).first->second;
}

const MiniGameInfo* MiniGameInfo::At(int level) {
    const GlobalVariables& globals = GlobalVariables::Instance();
    // Asks for the template first, so that a level without one gives null before its name is
    // looked up in the catalogue, where an unknown name throws.
    if (!QZResources::Load<Level>(globals.GetMiniGameLevel(level))) return nullptr;
    return &Named(globals.GetMiniGameName(level));
}

std::string MiniGameInfo::TemplateName() const {
    return GlobalVariables::MiniGamesPathPrefix + name;
}

int MiniGameInfo::GetLevelCount() const {
    // An empty list counts as 0 just like a missing one, and `LevelsOffered` then falls back to
    // its default.
    const Json* boards = content.Find("boards");
    return boards ? int(boards->Items().size()) : 0;
}

}  // namespace Gonflo
