#pragma once

#include "drive/players/player.h"
#include "minigames/splitter/mini_game_splitter.h"

namespace Drive {

/// Keeps firing, and rolls to the safe place from which its shots will meet a balloon.
class SplitterPlayer : public Player {
public:
    SplitterPlayer(Driver& driver, Gonflo::MiniGameSplitter& game) : Player(driver), game(game) {}

    void Act() override;

private:
    Engine::Ref<Gonflo::MiniGameSplitter> game;
};

}  // namespace Drive
