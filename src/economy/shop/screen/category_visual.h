#pragma once

#include <vector>

#include "engine/core/component.h"
#include "frontend/forward.h"

namespace Gonflo {

class PageVisual;
struct Category;

/// The pages of one category, side by side. It is active only while its category is the one shown.
class CategoryVisual : public Engine::Component {
public:
    std::vector<Engine::Ref<PageVisual>> pageVisualList;

    static CategoryVisual& Build(Engine::Object& root, const Category& category, bool displayShadowIcon);

    const Category& GetCategory() const { return *category; }
    /// From 0.
    int CurrentPageIndex() const;
    /// Tells the shop which page is in view.
    void AnnouncePage() const;
    void SetSwipeable(bool swipeable);

private:
    const Category* category = nullptr;
    Engine::Ref<Engine::PagedView> scrollRect;
};

}  // namespace Gonflo
