#pragma once

#include "drive/players/player.h"
#include "minigames/chain_loop/mini_game_chain_loop.h"

namespace Drive {

/// Tries every aim in its head, banks included, and shoots where the ball joins the most of its colour.
class ChainLoopPlayer : public GamePlayer<Gonflo::MiniGameChainLoop> {
public:
    using GamePlayer::GamePlayer;

    void Act() override;

private:
    /// In degrees from +x.
    float BestAim(Engine::Vec2 launcher) const;
};

}  // namespace Drive
