#pragma once

#include "engine/core/component.h"
#include "minigames/menu/mini_game_slot.h"

namespace Gonflo {

/// One numbered level of a game's grid.
class MinigameCell : public Engine::Component {
public:
    static constexpr Engine::Vec2 Size{168, 180};

    /// `index` counts from 0. The levels before `reached` are won, and those after it are locked.
    static MinigameCell& Build(Engine::Object& root, const MiniGameSlot& slot, int index, int reached);

    bool IsUnlocked() const { return isUnlocked; }

private:
    void OnMiniGameClicked();
    void StartMiniGame() const;

    MiniGameSlot slot;
    int index = 0;
    bool isUnlocked = false;
    bool isClicked = false;
};

}  // namespace Gonflo
