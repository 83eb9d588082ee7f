#pragma once

#include <deque>

#include "engine/core/component.h"
#include "engine/storage/storage_notices.h"

namespace Gonflo {

/// Tells the player, in a toast once each, what befell the saved game: a file that could not be read and was kept
/// aside, or progress that cannot be saved. It waits for the first level or map, so that no loading screen hides it.
class SavedGameNotices : public Engine::Component {
private:
    void Update() override;

    std::deque<Engine::StorageNotices::Notice> waiting;
    float quietUntil = 0;
};

}  // namespace Gonflo
