/*
 * Builds the swipeable pages of one category and passes on which of them is in view. Each turn of
 * a page goes through AnnouncePage to the shop, whose pageChanged listeners take it from there.
 * The category must outlive the visual, which keeps its address.
 */
#include "economy/shop/screen/category_visual.h"

#include "economy/shop/screen/page_visual.h"
#include "economy/shop/shop.h"
#include "engine/ui/ui.h"

using namespace Engine;

namespace Gonflo {

CategoryVisual& CategoryVisual::Build(Object& root, const Category& category, bool displayShadowIcon) {
    auto& visual = root.Add<CategoryVisual>();
    visual.category = &category;
    visual.scrollRect = AddUi<PagedView>(root, "Pages");
    for (const Page& page : category.pages)
        visual.pageVisualList.emplace_back(
            PageVisual::Build(visual.scrollRect->AddPage(page.name), page, displayShadowIcon));
    visual.SetSwipeable(true);

    visual.scrollRect->pageChanged.Subscribe(visual, [&visual](int, int) { visual.AnnouncePage(); });
    Shop::Events().categoryChanged.Subscribe(
        visual, [&visual](const Category* shown, int) { visual.object.SetActive(shown == visual.category); });
    root.SetActive(false);
    return visual;
}

int CategoryVisual::CurrentPageIndex() const {
    // The paged view counts from 1, so its page 3 is index 2.
    return scrollRect->CurrentPage() - 1;
}

void CategoryVisual::AnnouncePage() const {
    // ShopDots works out the page's number from its address, so this passes the element inside
    // category->pages.
    if (!category->pages.empty()) Shop::NotifyPageChanged(category->pages[CurrentPageIndex()], *category);
}

void CategoryVisual::SetSwipeable(bool swipeable) {
    // With a single page, a swipe is left to whatever holds the shop.
    scrollRect->draggable = swipeable && category->pages.size() > 1;
}

}  // namespace Gonflo
