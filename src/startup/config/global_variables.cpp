/*
 * Loads the special-room tables, makes the shared materials, and turns a level index into the name
 * or path of a room. The constructor fills everything from local data, so lookups work before any
 * configuration arrives; OrderMiniGames later lays the remote order over the default one.
 * Mini-game lookups go through GetMiniGameName, which depends on the bonus flag and on the
 * frequency held by ABTestHandlerSO, while the other room lists are simply wrapped.
 */
#include "startup/config/global_variables.h"

#include "engine/storage/resources.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/wrapping.h"
#include "theme/materials.h"

using namespace Engine;

namespace Gonflo {
namespace {

using namespace Theme;

/// No name holds another, because merge balloons find their material by a part of its name.
constexpr std::pair<const char*, Color> BalloonColors[] = {
    {"Pink", Palette::Pink},   {"Orange", Palette::Orange}, {"Yellow", Palette::Yellow},
    {"Green", Palette::Green}, {"Blue", Palette::Blue},     {"Purple", Palette::Purple},
};
constexpr Color MergeColors[] = {
    Palette::Pink,   Palette::Orange,      Palette::Yellow, Palette::Green,       Color::Hex(0x2fd0c8), Palette::Blue,
    Palette::Purple, Color::Hex(0xe55ce0), Palette::Red,    Color::Hex(0xa8dc3a), Color::Hex(0x4a4fc4), Palette::Gold,
};

// The name is written onto the material passed in, not onto a copy, so one material must not be
// given two names.
MaterialPtr Named(std::string name, MaterialPtr material) {
    material->name = std::move(name);
    return material;
}

}  // namespace

GlobalVariables::GlobalVariables() {
    const Json table = Resources::LoadJson("tables/special_rooms.json");
    table.AllowOnly({"miniGames", "bonusMiniGames", "endChests", "survival", "newSurvival"});
    // Both orders start out equal. The default one then stays as the reference for which names
    // exist.
    miniGamesOrderDefault = miniGamesOrderAtRuntime = table["miniGames"].As<Names>();
    bonusMiniGames = table["bonusMiniGames"].As<Names>();
    levelEndChestPaths = table["endChests"].As<Names>();
    survivalLevelPaths = table["survival"].As<Names>();
    survivalNewLevelPaths = table["newSurvival"].As<Names>();
    MakeMaterials();
}

// Meant for the constructor alone: the balloon lists are appended to, so a second call would
// double them.
void GlobalVariables::MakeMaterials() {
    mergeColorList.assign(std::begin(MergeColors), std::end(MergeColors));
    // One pass fills three parallel lists, so an index means the same colour and name, such as
    // Balloon_Pink, in each.
    for (const auto& [colorName, color] : BalloonColors) {
        const std::string name = fmt::format("Balloon_{}", colorName);
        balloonMaterials.push_back(Named(name, Materials::Glossy(color)));
        propertyBlockMaterial.push_back(Named(name, Materials::Glossy(color)));
        propertyBlockMaterialBlackOutline.push_back(Named(name, Materials::Outlined(color)));
    }
    transparentBalloonMat = Named("TransparentBalloon", Materials::Glossy(Palette::Yellow.WithAlpha(0.5f)));

    ground1Mat = Named("Ground1", Materials::Flat(Color::Hex(0xd6f1ff)));
    ground2Mat = Named("Ground2", Materials::Flat(Color::Hex(0xe4e9ff)));
    reliefMat = Named("Relief", Materials::Matte(Color::Hex(0xb4dcf5)));
    wallMat1 = Named("Wall1", Materials::Wall());
    wallMat2 = Named("Wall2", Materials::Matte(Palette::Lilac));
    enemyMat1 = Named("Enemy1", Materials::Glossy(Color::Hex(0x4a3d85)));
    enemyMat2 = Named("Enemy2", Materials::Matte(Palette::Ink));
    sawBladeMaterial = Named("SawBlade", Materials::Metal());
    pathMaterial = Named("Path", Materials::Flat(Palette::Mist));
}

// Resets the state of a run only. Room lists, materials and remote records are left as they are.
void GlobalVariables::INIT() {
    gameMode = EGameMode::NORMAL_MODE;
    returnToMiniGameMenu = -1;
    replaySubSectionIndex = 0;
}

void GlobalVariables::OrderMiniGames(const Names& remoteOrder) {
    miniGamesOrderAtRuntime = remoteOrder;
    // Fills up the tail from the same slots of the default order: A B C D with a remote X Y
    // becomes X Y C D. A remote order at least as long as the default is used alone. Names are not
    // compared, so one may occur twice.
    for (std::size_t slot = remoteOrder.size(); slot < miniGamesOrderDefault.size(); ++slot)
        miniGamesOrderAtRuntime.push_back(miniGamesOrderDefault[slot]);
}

std::string GlobalVariables::GetMiniGameName(int levelIndex) const {
    if (inBonusLevel) return WrappedEntry(bonusMiniGames, levelIndex);
    // Also keeps the remainder below from dividing by zero.
    if (miniGamesOrderAtRuntime.empty()) return {};

    // With a frequency of 5, level 5 gives ordinal 1 and level 10 gives 2. Levels below 5 would
    // give 0 and are raised to 1, so the slot is never negative. With three names, level 20 has
    // ordinal 4 and comes back to slot 0.
    const int ordinal = std::max(levelIndex / ABTestHandlerSO::Instance().miniGameFreqOnSagaMap, 1);
    const int slot = (ordinal - 1) % MiniGameLevelsLength();
    const std::string& name = miniGamesOrderAtRuntime[slot];
    const bool exists = std::ranges::count(miniGamesOrderDefault, name) > 0;
    // A remote name that the default order does not know is replaced by the default entry for that
    // slot, wrapping when the remote order is longer: slot 4 of three defaults is entry 1.
    return exists ? name : WrappedEntry(miniGamesOrderDefault, slot);
}

std::string GlobalVariables::GetMiniGameLevel(int levelIndex) const {
    const std::string name = GetMiniGameName(levelIndex);
    // An empty name is passed on as it is, since the folder and prefix alone would look like a
    // real path. The brackets join the prefix to the string first, because two character pointers
    // cannot be added.
    return name.empty() ? name : AllMiniGameLevelsFolder + (MiniGamesPathPrefix + name);
}

std::string GlobalVariables::GetSurvivalLevel(int index) const {
    return WrappedEntry(survivalLevelPaths, index);
}

std::string GlobalVariables::GetSurvivalNewLevel(int index) const {
    return WrappedEntry(survivalNewLevelPaths, index);
}

std::string GlobalVariables::GetLevelEndChest(int index) const {
    return WrappedEntry(levelEndChestPaths, index);
}

}  // namespace Gonflo
