/*
 * Fills a page with one game's levels and brings the level to play next into view. Build makes the
 * fixed parts once, and SetUp can then run again for another game: it drops the old cells, makes
 * new ones from the saved progress, centres the block, scrolls, and starts the pulse. The order
 * matters, because scrolling and pulse both read positions that the layout must have settled
 * first.
 */
#include "minigames/menu/mini_games_grid.h"

#include "engine/core/instantiate.h"
#include "engine/platform/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"
#include "minigames/base/mini_game_progress.h"
#include "minigames/menu/minigame_cell.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr int Columns = 5;
constexpr float HeaderHeight = 440;
constexpr float TileY = -160;
constexpr float TitleY = -350;
constexpr float GreetingDelay = 0.25f;
constexpr float PulseSeconds = 0.2f;
/// The share of the screen at which the pulse has died down.
constexpr float PulseReach = 0.5f;

}  // namespace

MiniGamesGrid& MiniGamesGrid::Build(Object& root) {
    auto& grid = root.Add<MiniGamesGrid>();
    Object& tile = Kit::Panel(root, "Tile", Vec2(250), Palette::Lilac, 64).At(Anchor::Top, 0, TileY);
    grid.tile = RectOf(tile);
    grid.miniGameNewIcon = Kit::Icon(tile, "Icon", "", 210);
    grid.header = Kit::Ribbon(root, "Title", "").Size(860, 150).At(Anchor::Top, 0, TitleY);
    grid.scroll = AddUi<ScrollView>(root, "Scroll", Place::Fill({0, HeaderHeight, 0, 0}));
    auto& layout = grid.scroll->content.object.Add<GridLayout>(MinigameCell::Size, Vec2(24), Columns);
    layout.padding = {0, 36};
    layout.FitContent();
    return grid;
}

void MiniGamesGrid::SetUp(const MiniGameSlot& slot) {
    ClearPage();
    miniGameNewIcon->SetArt(slot.game->spriteIconForButton);
    header->label->SetText(slot.Title());
    header->SetTone(slot.Tone());

    const int count = slot.game->LevelsOffered();
    // Negative progress counts as none, so the first level is open at the start.
    const int reached = std::max(MiniGameProgress::Reached(*slot.game), 0);
    for (int index = 0; index < count; ++index)
        minigameCells.emplace_back(Instantiate("Cell", &scroll->content.object, [&](Object& root) -> MinigameCell& {
            RectOf(root);
            return MinigameCell::Build(root, slot, index, reached);
        }));

    // Progress can equal the number of levels once all are won: with 20 levels and 20 reached,
    // index 19 is taken. This needs a game with at least one level.
    const MinigameCell& current = *minigameCells[std::min(reached, count - 1)];
    CentreInPage();
    // Only after centring, which may change the height of the view that the offset is worked out
    // from.
    scroll->SetOffset(scroll->OffsetCentering(RectOf(current.object)));
    Greet(current);
}

void MiniGamesGrid::CentreInPage() {
    // Back to the full area first, or the drop left by the previous game would distort the
    // measured height.
    scroll->rect.SetPlace(Place::Fill({0, HeaderHeight, 0, 0}));
    RebuildLayout(object);
    // Half the spare height, or 0 when the content fills the view. A view of 1000 with content of
    // 600 gives 200: tile, title and the top of the list all move down by 200, and 200 stays free
    // below.
    const float drop = std::max(0.f, scroll->rect.Height() - scroll->content.Height()) / 2;
    tile->SetAnchoredPosition({0, TileY - drop});
    header->rect.SetAnchoredPosition({0, TitleY - drop});
    scroll->rect.SetPlace(Place::Fill({0, HeaderHeight + drop, 0, 0}));
    RebuildLayout(object);
}

void MiniGamesGrid::Greet(const MinigameCell& current) const {
    for (const MinigameCell* cell : minigameCells) {
        if (!cell->IsUnlocked()) continue;
        const Vec2 apart = cell->transform.Position2D() - current.transform.Position2D();
        // Each axis is taken as a share of the screen. A cell 0.1 away grows to 1.2 and starts
        // after 0.35 seconds; from 0.5 on the scale stays 1, so nothing is seen.
        const float distance = glm::length(apart / Vec2(Screen::Size()));
        Tweens::Scale(cell->transform, 1 + std::max(0.f, (PulseReach - distance) / 2), PulseSeconds)
            .SetDelay(distance + GreetingDelay)
            .SetEase(Ease::OutSine)
            .SetLoops(2, LoopType::Yoyo);
    }
}

void MiniGamesGrid::ClearPage() {
    // The list is emptied before the loop, so it holds no cell that is about to be destroyed.
    for (MinigameCell* cell : std::exchange(minigameCells, {})) {
        // Out of the layout now, though it lasts until the end of the frame.
        cell->object.SetActive(false);
        cell->object.Destroy();
    }
}

}  // namespace Gonflo
