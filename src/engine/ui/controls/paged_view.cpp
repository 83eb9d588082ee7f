/*
 * Turns a horizontal scroll view into numbered pages, each as wide as the view. Drags, calls and
 * resizes lead to Show, which fits the pages first, then moves the content and raises pageChanged.
 * A currentPage of 0 means that none was chosen yet, so the first Show raises the event even for
 * the default page.
 */
#include "engine/ui/controls/paged_view.h"

namespace Engine {
namespace {

/// A swipe turns the page if it covers this share of it, or ends at this many pages a second.
constexpr float TurnDistance = 0.3f;
constexpr float TurnSpeed = 0.6f;

}  // namespace

PagedView::PagedView() : ScrollView(Orientation::Horizontal) {
    inertia = false;
    rect.resized.Subscribe(*this, [this] {
        if (currentPage) Show(currentPage, false);
    });
}

Object& PagedView::AddPage(std::string name) {
    Object& page = AddUi(content.object, std::move(name));
    FitPages();
    return page;
}

int PagedView::PageCount() const {
    return int(std::ranges::count_if(content.object.Children(), &Object::ActiveSelf));
}

void PagedView::ChangePage(int page) {
    Show(page, IsActiveAndEnabled());
}

void PagedView::JumpToPage(int page) {
    Show(page, false);
}

void PagedView::OnEndDrag(const Pointer& pointer) {
    ScrollView::OnEndDrag(pointer);
    const float moved = Offset() / rect.Width() - float(CurrentPage() - 1);
    const float speed = Velocity() / rect.Width();
    // A fast swipe turns only if it heads away from the page's own place, so a flick back cancels.
    // At a width of 1000, page 2 let go at 1350 turns to 3 when still, but stays at a speed of
    // -700.
    const bool turns = std::abs(speed) > TurnSpeed ? speed * moved > 0 : std::abs(moved) > TurnDistance;
    ChangePage(CurrentPage() + (turns ? int(Sign(moved)) : 0));
}

void PagedView::Start() {
    JumpToPage(CurrentPage());
}

void PagedView::LateUpdate() {
    if (PageCount() != fittedPages) JumpToPage(CurrentPage());
    ScrollView::LateUpdate();
}

void PagedView::Show(int page, bool slide) {
    FitPages();
    if (fittedPages == 0) return;
    page = Clamp(page, 1, fittedPages);
    const float offset = float(page - 1) * rect.Width();
    const int previous = CurrentPage();
    const bool changed = std::exchange(currentPage, page) != page;
    if (slide)
        GlideTo(offset);
    else
        SetOffset(offset);
    if (changed) pageChanged.Raise(page, previous);
}

void PagedView::FitPages() {
    if (std::exchange(fittedPages, PageCount()) == PageCount()) return;
    const float count = float(fittedPages);
    // With 3 pages the content is 3 views wide, and the second page takes the anchors from 1/3 to
    // 2/3, which is one view.
    content.SetAnchors({0, 0}, {count, 1});
    float index = 0;
    for (Object* page : std::vector(content.object.Children())) {
        if (!page->ActiveSelf()) continue;
        RectOf(*page).SetPlace(Place::Between({index / count, 0}, {(index + 1) / count, 1}));
        ++index;
    }
}

}  // namespace Engine
