#pragma once

#include <vector>

#include "engine/ui/canvas/rect_transform.h"
#include "frontend/forward.h"

namespace Gonflo {

class CategoryVisual;
class ItemViewer;
struct Category;

struct ShopVisualData {
    /// Locked items show only their silhouette.
    bool displayShadowIcon = false;
};

/// The skin shop's screen: a preview, the tiles of one category and the payment panel. It starts hidden, and answers
/// `Shop::Show` and `Shop::Hide`.
class ShopVisual : public Engine::Component {
public:
    /// Fills `root`, which should be at least 1080 by 1410. The shop must be initialised.
    static ShopVisual& Build(Engine::Object& root, const ShopVisualData& data = {});

    /// The player leaves: reports what they wear, and hides the shop.
    void Hide() const;

private:
    void Awake() override;
    void OnShow(const Category* category);
    void OnHide();
    void UpdateVisibility(bool visible);
    void ChangeShopInteractivity(bool interactive);

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Object> shopPreview;
    Engine::Ref<ItemViewer> itemViewer;
    Engine::Ref<Engine::Box> categoryOutlineRounded;
    std::vector<Engine::Ref<CategoryVisual>> categories;
    int currentCategoryIndex = 0;
};

/// Keeps the shop open for as long as any of its page is in view. The first time, it opens on the colours.
class ShopAutoDisplay : public Engine::UiComponent {
public:
    /// Builds the shop on `page`, a page of `view`.
    static ShopAutoDisplay& Build(Engine::Object& page, const Engine::RectTransform& view);

private:
    void LateUpdate() override;

    Engine::Ref<ShopVisual> shopVisual;
    Engine::Ref<const Engine::RectTransform> view;
    bool wasInView = false;
    bool hasOpened = false;
};

}  // namespace Gonflo
