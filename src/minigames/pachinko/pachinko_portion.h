#pragma once

#include "engine/core/core.h"
#include "engine/core/json.h"

namespace Gonflo {

class MiniGamePachinkoLevelPit;

/// A board of the pit game: the area where balloons start, the pins over it, and the pits among and above them.
class PachinkoPortion : public Engine::Component {
public:
    /// A touch starts a balloon only in here.
    static constexpr Engine::Rect LaunchArea{{-4.5f, -6.25f}, {4.5f, -1.6f}};

    std::vector<Engine::Ref<MiniGamePachinkoLevelPit>> levelPits;

    /// Reads the board's "pins" and "pits". Throws `JsonError`.
    static PachinkoPortion& Build(Engine::Object& root, const Engine::Json& board);
};

}  // namespace Gonflo
