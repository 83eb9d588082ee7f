#pragma once

#include "engine/core/component.h"
#include "frontend/forward.h"
#include "minigames/menu/mini_game_slot.h"

namespace Engine {
class ScrollView;
}

namespace Gonflo {

class MinigameCell;

/// The numbered levels of one game.
class MiniGamesGrid : public Engine::Component {
public:
    /// Fills `root`, which has no game to show yet.
    static MiniGamesGrid& Build(Engine::Object& root);

    /// Call it while the page is showing.
    void SetUp(const MiniGameSlot& slot);

private:
    void ClearPage();
    /// Moves the block of the tile, the title and the boards down into the middle of a page that is taller than it.
    void CentreInPage();
    /// A wave through the open cells, outwards from the one to play next.
    void Greet(const MinigameCell& current) const;

    Engine::Ref<Engine::RectTransform> tile;
    Engine::Ref<Theme::Ribbon> header;
    Engine::Ref<Engine::Image> miniGameNewIcon;
    Engine::Ref<Engine::ScrollView> scroll;
    std::vector<Engine::Ref<MinigameCell>> minigameCells;
};

}  // namespace Gonflo
