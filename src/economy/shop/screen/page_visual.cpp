/*
 * Lays out the tiles of one page in a grid and decides which of them is highlighted. FitCells
 * sizes the squares at the start and again at each resize. The highlight is display only: it can
 * rest on a locked tile, and HighlightCurrentItem brings it back to the selected one.
 */
#include "economy/shop/screen/page_visual.h"

#include "economy/shop/screen/item_visual.h"
#include "economy/shop/shop.h"
#include "engine/ui/ui.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float Margin = 26;
constexpr Vec2 LeastSpacing{18};

}  // namespace

PageVisual& PageVisual::Build(Object& root, const Page& page, bool displayShadowIcon) {
    auto& visual = root.Add<PageVisual>();
    visual.page = &page;
    visual.grid = root.Add<GridLayout>(Vec2(0), LeastSpacing, page.column);
    for (Item* item : Shop::GetItems(page.identifier))
        visual.items.emplace_back(ItemVisual::Build(AddUi(root, "Tile"), *item, displayShadowIcon));
    visual.rect.resized.Subscribe(visual, &PageVisual::FitCells);
    visual.FitCells();
    return visual;
}

void PageVisual::FitCells() {
    const Vec2 cells(page->column, page->row);
    const Vec2 room = rect.Size() - 2 * Margin;
    // Three columns and two rows in 1000 by 600 leave a room of 948 by 548 and a largest cell of
    // 304 by 265. The square is 265, and the spacing becomes 18 + 39 * 3 / 4 = 47.25 across and
    // stays 18 down.
    const Vec2 largest = (room - LeastSpacing * (cells - 1.f)) / cells;
    // Zero is the floor for a rectangle too small for its margins and gaps.
    grid->cellSize = Vec2(std::max(std::min(largest.x, largest.y), 0.f));
    // What the squares leave over is shared out between and around them.
    grid->spacing = LeastSpacing + (largest - grid->cellSize) * cells / (cells + 1.f);
    MarkLayoutDirty(object);
}

void PageVisual::HighlightCurrentItem() {
    const auto selected = std::ranges::find_if(items, [](const ItemVisual* tile) { return tile->IsSelected(); });
    HighlightTile(selected == items.end() ? nullptr : selected->Get());
}

void PageVisual::HighlightRandomLockedItem() {
    std::vector<const ItemVisual*> others;
    // The tile highlighted last is left out, so each hop moves; if no other is locked, the
    // highlight stays.
    for (const ItemVisual* tile : items)
        if (!tile->GetItem().IsMaxedOut() && tile != highlighted.Get()) others.push_back(tile);
    if (!others.empty()) HighlightTile(Random::Shared().Pick(others));
}

void PageVisual::HighlightTile(const ItemVisual* tile) {
    highlighted = tile;
    for (ItemVisual* each : items) each->UpdateTileDisplay(each == tile);
}

}  // namespace Gonflo
