#pragma once

#include "engine/core/world.h"

namespace Gonflo {

/// The older level that the player chose to replay from the saga map. It lasts across scenes and is never saved.
class ForcedLevel {
public:
    /// The current level is played.
    static constexpr int None = -1;

    static int Get() { return Engine::Use<ForcedLevel>().level; }
    static void Set(int level) { Engine::Use<ForcedLevel>().level = level; }
    static bool IsSet() { return Get() != None; }

private:
    int level = None;
};

}  // namespace Gonflo
