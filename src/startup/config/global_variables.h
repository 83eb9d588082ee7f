#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math/color.h"
#include "framework/utility/global_values.h"
#include "framework/utility/so_singleton.h"
#include "startup/config/records/level_records.h"
#include "startup/config/records/service_records.h"

namespace Engine {
class Material;
}

namespace Gonflo {

enum class EGameMode { NORMAL_MODE, SURVIVAL_MODE, MINIGAME_MODE };

/// How the device vibrates while a balloon inflates.
struct HapticsConfig {
    /// One vibration whose strength grows from `start` with the balloon.
    struct Continuous {
        float start = 0.1f;
        float scaleMultiplier = 1.7f;
        float intensity = 0.5f;
        float sharpness = 0.1f;
    };
    /// Soft impacts that come faster as the balloon grows.
    struct Pop {
        float startInterval = 0.2f;
        float scaleMultiplier = 0.5f;
    };

    bool useContinuous = true;
    Continuous continuousConfig;
    Pop popConfig;
};

/// What the whole run shares: the game mode, the paths of the special rooms, the level's materials and four remote
/// records. The paths come from content/tables/special_rooms.json, and an empty one means that there is no such room.
class GlobalVariables : public Framework::SOSingleton<GlobalVariables> {
public:
    using Material = std::shared_ptr<Engine::Material>;
    using Names = std::vector<std::string>;

    /// A mini-game's path is these two followed by its name.
    static constexpr const char* AllMiniGameLevelsFolder = "minigames/";
    static constexpr const char* MiniGamesPathPrefix = "Level_MiniGame_";

    EGameMode gameMode = EGameMode::NORMAL_MODE;
    /// While set, mini-games are taken from the bonus list.
    bool inBonusLevel = false;
    /// The 0-based numbered level of the mini-game in play.
    int miniGameLevelIndex = 0;
    /// The saga level whose mini-game grid the map reopens, or -1.
    int returnToMiniGameMenu = -1;
    /// The mini-game in play was started from a map. Its retries keep it, as they come back to the level scene.
    bool miniGameStartedFromMap = false;
    /// The first room that a level shows.
    int replaySubSectionIndex = 0;
    int preLevelBoosterInflationRatio = 1;
    float enemySpeedCurrent = 5;
    HapticsConfig haptics;

    GameConfig gameConfig;
    AnalyticsLogs analyticsLogs;
    RemoteLoopConfig remoteLoopConfig;
    AutoQualitySettings autoQualitySettings;

    /// Names in saga-map order. The default order lists every mini-game there is.
    Names miniGamesOrderDefault;
    Names miniGamesOrderAtRuntime;
    Names bonusMiniGames;
    Names levelEndChestPaths;
    Names survivalLevelPaths;
    Names survivalNewLevelPaths;

    /// Colour i is that of merge level i.
    std::vector<Engine::Color> mergeColorList;
    std::vector<Material> balloonMaterials;
    /// For merge balloons, which take the first whose name occurs in their own material's.
    std::vector<Material> propertyBlockMaterial;
    std::vector<Material> propertyBlockMaterialBlackOutline;
    /// Shared by every room, so that recolouring one recolours the level.
    Material transparentBalloonMat, ground1Mat, ground2Mat, wallMat1, wallMat2, enemyMat1, enemyMat2, sawBladeMaterial,
        pathMaterial;
    /// Shapes standing out of the backdrop: matt, in a deeper shade of the ground.
    Material reliefMat;

    /// The level scene's sky, which its object publishes here as it wakes.
    Framework::GlobalSceneObject levelSky;

    GlobalVariables();
    void INIT() override;

    bool IsNormalMode() const { return gameMode == EGameMode::NORMAL_MODE; }
    bool IsSurvivalMode() const { return gameMode == EGameMode::SURVIVAL_MODE; }
    bool IsMiniGameMode() const { return gameMode == EGameMode::MINIGAME_MODE; }

    /// Puts the remote order in place of the start of the default one.
    void OrderMiniGames(const Names& remoteOrder);
    int MiniGameLevelsLength() const { return int(miniGamesOrderAtRuntime.size()); }
    /// The mini-game at a saga level: level F carries the first, 2F the second, and the order repeats.
    std::string GetMiniGameName(int levelIndex) const;
    /// The path of that mini-game.
    std::string GetMiniGameLevel(int levelIndex) const;

    /// Paths; an index wraps around its list.
    std::string GetSurvivalLevel(int index) const;
    std::string GetSurvivalNewLevel(int index) const;
    std::string GetLevelEndChest(int index) const;

private:
    void MakeMaterials();
};

}  // namespace Gonflo
