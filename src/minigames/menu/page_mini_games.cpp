/*
 * Builds the mini-games page on a child of the root and switches off both its screen and its grid
 * in Awake, so neither shows until MiniGamesManager opens it.
 */
#include "minigames/menu/page_mini_games.h"

#include "minigames/menu/mini_games_manager.h"

using namespace Engine;

namespace Gonflo {

PageMiniGames& PageMiniGames::Build(Object& root) {
    auto& page = root.Add<PageMiniGames>();
    MiniGamesManager& games = MiniGamesManager::Build(root.AddChild("Screen"));
    page.miniGameScreen = games.object;
    page.miniGameGrid = games.GridPage();
    return page;
}

void PageMiniGames::Awake() {
    for (Object* shown : {miniGameScreen.Get(), miniGameGrid.Get()})
        if (shown) shown->SetActive(false);
}

}  // namespace Gonflo
