#pragma once

#include <vector>

#include "engine/ui/canvas/rect_transform.h"

namespace Engine {
class GridLayout;
}

namespace Gonflo {

class ItemVisual;
struct Page;

/// The tiles of one page, as squares that are as large as its rectangle allows.
class PageVisual : public Engine::UiComponent {
public:
    static PageVisual& Build(Engine::Object& root, const Page& page, bool displayShadowIcon);

    const Page& GetPage() const { return *page; }
    /// Each of these highlights one tile, and no other.
    void HighlightCurrentItem();
    void HighlightRandomLockedItem();

private:
    void HighlightTile(const ItemVisual* tile);
    void FitCells();

    const Page* page = nullptr;
    Engine::Ref<Engine::GridLayout> grid;
    std::vector<Engine::Ref<ItemVisual>> items;
    Engine::Ref<const ItemVisual> highlighted;
};

}  // namespace Gonflo
