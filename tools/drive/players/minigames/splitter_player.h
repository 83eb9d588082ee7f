#pragma once

#include "drive/players/player.h"
#include "minigames/splitter/mini_game_splitter.h"

namespace Drive {

/// Keeps firing, and rolls to the safe place from which its shots will meet a balloon.
class SplitterPlayer : public GamePlayer<Gonflo::MiniGameSplitter> {
public:
    using GamePlayer::GamePlayer;

    void Act() override;
};

}  // namespace Drive
