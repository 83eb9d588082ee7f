#include "app/lists/lists.h"
#include "framework/utility/qz_resources.h"
#include "minigames/largest/mini_game_largest.h"
#include "minigames/merge/mini_game_merge.h"
#include "minigames/survival/mini_game_survival.h"

namespace Gonflo {

void RegisterTemplates() {
    // Rooms

    // Mini-games
    MiniGameLevel::Register<MiniGameLargest>("Largest");
    MiniGameLevel::Register<MiniGameMerge>("Merge");
    MiniGameLevel::Register<MiniGameSurvival>("Survival");

    // Progression
}

}  // namespace Gonflo
