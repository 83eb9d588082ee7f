#pragma once

#include "engine/core/component.h"
#include "minigames/menu/mini_game_slot.h"

namespace Engine {
class ColumnLayout;
class ScrollView;
}  // namespace Engine

namespace Gonflo {

class MiniGameButton;
class MiniGamesGrid;

/// The mini-games page, which shows either the list of games or the grid of one. It is open while its object is active.
/// The maps and the level scene each have one while mini-games are switched on.
class MiniGamesManager : public Engine::Component {
public:
    /// Makes `root` a canvas that covers all but the top bar. It is open until its holder closes it.
    static MiniGamesManager& Build(Engine::Object& root);
    /// Null in a scene without the page. It makes no search, as the top bar asks in every frame.
    static Engine::Ref<MiniGamesManager> Instance();

    /// In a level: opens the carousel, or the list where the cohort has no carousel.
    static void OfferGames();

    /// These two open the page.
    void ShowList();
    void ShowMiniGameGridPage(const MiniGameSlot& slot);
    /// Opens the grid of the game that was just played, once. False when there is none to go back to.
    bool ReturnToGrid();
    /// From the grid to where the games are chosen, and from the list out of the page.
    void GoBack();
    void Close();
    /// Where `ShowMiniGameGridPage` shows a game's grid.
    Engine::Object& GridPage();

private:
    void Open(Engine::Object& view);
    void ScrollToLastOpen();

    Engine::Ref<Engine::Object> list;
    Engine::Ref<Engine::ScrollView> scroll;
    Engine::Ref<Engine::ColumnLayout> column;
    Engine::Ref<MiniGamesGrid> miniGameGrid;
    std::vector<Engine::Ref<MiniGameButton>> miniGameButtons;
};

}  // namespace Gonflo
