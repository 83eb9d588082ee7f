#pragma once

#include "drive/players/level_player.h"
#include "minigames/pachinko/mini_game_pachinko.h"

namespace Drive {

/// Grows a large balloon under the pit that lacks the most, and watches its pieces arrive.
class PachinkoPlayer : public LevelPlayer {
public:
    PachinkoPlayer(Driver& driver, Gonflo::MiniGamePachinko& pachinko);

    void Act() override;

private:
    Engine::Ref<Gonflo::MiniGamePachinko> pachinko;
};

}  // namespace Drive
