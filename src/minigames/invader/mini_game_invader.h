#pragma once

#include "minigames/stacking/stack_game.h"

namespace Gonflo {

/// Rows of numbered blocks come down, and balloons have to break them all before one lands.
class MiniGameInvader : public StackGame {
public:
    /// The game is lost when the middle of a block gets below this.
    static constexpr float BottomLine = -4.15f;

    void OnBalloonCreated(Balloon& balloon) override;

private:
    void Build() override;
    void Update() override;
    void OnBalloonCreatedButDestroyed(Balloon*) override;
    void OnRevived() override;

    void AddScenery();
    bool HasLanded() const;
};

}  // namespace Gonflo
