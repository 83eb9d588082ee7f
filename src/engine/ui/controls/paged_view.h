#pragma once

#include <string>

#include "engine/ui/controls/scroll_view.h"

namespace Engine {

/// Pages side by side, each the size of the view, of which a swipe shows the next. They are the active children of
/// `content`, numbered from 1.
class PagedView : public ScrollView {
public:
    /// The new page and the one before it.
    Event<int, int> pageChanged;
    /// Shown at the start, with a notice, unless a page was chosen before.
    int defaultPage = 1;

    PagedView();

    Object& AddPage(std::string name);
    int PageCount() const;
    int CurrentPage() const { return currentPage ? currentPage : defaultPage; }
    /// Both clamp the number. One slides and the other does not.
    void ChangePage(int page);
    void JumpToPage(int page);

    void OnTouchedWithin() override {}
    void OnEndDrag(const Pointer& pointer) override;

private:
    void Start() override;
    void LateUpdate() override;

    void Show(int page, bool slide);
    void FitPages();

    int currentPage = 0;
    int fittedPages = 0;
};

}  // namespace Engine
