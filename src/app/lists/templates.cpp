#include "app/lists/lists.h"
#include "framework/utility/qz_resources.h"

namespace Gonflo {

void RegisterTemplates() {
    // Rooms

    // Mini-games

    // Progression
}

}  // namespace Gonflo
