#include "app/lists/lists.h"
#include "framework/utility/qz_resources.h"
#include "minigames/largest/mini_game_largest.h"

namespace Gonflo {

void RegisterTemplates() {
    // Rooms

    // Mini-games
    MiniGameLevel::Register<MiniGameLargest>("Largest");

    // Progression
}

}  // namespace Gonflo
