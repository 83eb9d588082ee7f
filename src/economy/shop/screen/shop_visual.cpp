/*
 * Builds the skin shop's screen and switches it on and off as the shop's events ask.
 * `ShopVisual::Build` lays out the preview, the card of pages and the payment panel, then leaves
 * them hidden. Opening and closing take a detour through `Shop`: its events reach `OnShow` and
 * `OnHide`, which report the category and page back through `Shop::NotifyCategoryChanged`.
 * `ShopAutoDisplay` starts both, by comparing its page with the view in each late update.
 */
#include "economy/shop/screen/shop_visual.h"

#include "economy/shop/screen/category_visual.h"
#include "economy/shop/screen/shop_extras.h"
#include "economy/shop/screen/shop_navigation.h"
#include "economy/shop/screen/shop_payment.h"
#include "economy/shop/screen/shop_preview.h"
#include "economy/shop/shop.h"
#include "economy/shop/shop_manager.h"
#include "engine/ui/ui.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr float ColumnWidth = 980;
/// The share of the height that is left under the preview.
constexpr float PreviewBottom = 0.79f;
constexpr float HeaderHeight = 124;
constexpr float PaymentHeight = 150;
/// Clear of the tab that rises from the bar.
constexpr float PaymentLift = 62;
constexpr float Gap = 22;
constexpr float CardRadius = 64;

}  // namespace

ShopVisual& ShopVisual::Build(Object& root, const ShopVisualData& data) {
    auto& shop = root.Add<ShopVisual>();
    shop.canvasGroup = root.Add<CanvasGroup>();
    // The preview's sprites are drawn by a camera of their own, out of the group's reach.
    root.Add<CanvasGroupRenderer>();
    shop.shopPreview = ShopPreview::Build(AddUi(root, "Preview", Place::Between({0, PreviewBottom}, {1, 1}))).object;

    Object& column = AddUi(root, "Column", Place::Between({0, 0}, {1, PreviewBottom}).Width(ColumnWidth));
    Object& header = AddUi(column, "Header", Place::TopBar(HeaderHeight).Inset({24, 0}));
    header.Add<RowLayout>(20.f);
    ShopTitle::Build(AddUi(header, "Title"));

    // From the column's foot: the lift of 62, the panel of 150, then 22 + 10 for the dots, 244 in
    // all. The dots hang below the card in those last 32 units, so a change to their height
    // belongs here too.
    const float cardBottom = PaymentLift + PaymentHeight + Gap + 10;
    const auto card = Kit::Card(column, "Card").Fill({0, HeaderHeight + Gap / 2, 0, cardBottom});
    card->radius = CardRadius;
    card->lip = 0;
    shop.categoryOutlineRounded = Kit::Panel(card, "Outline", {}, Color::White, CardRadius).Fill(-1);
    shop.categoryOutlineRounded->Ring(10);
    for (const Category& category : Shop::GetCategories()) {
        CategoryButton::Build(AddUi(header, category.name + "Tab", Place::Fill().Width(200)), category);
        Object& pages = AddUi(card, category.name + "Pages", Place::Fill(10));
        // Pages are added in the order of `Shop::GetCategories`, so an index from
        // `Shop::GetCategoryIndex` also fits this vector. `OnShow` and `OnHide` rely on that.
        shop.categories.emplace_back(CategoryVisual::Build(pages, category, data.displayShadowIcon));
    }
    ShopDots::Build(AddUi(card, "Dots", Place::BottomBar(Gap + 10).Offset(0, -Gap - 10)));
    // Comes after the loop, as the panel is handed the finished list of categories.
    ShopPayment::Build(AddUi(column, "Payment", Place::BottomBar(PaymentHeight).Offset(0, PaymentLift)),
                       shop.categories);
    // Over everything else of the shop, but not over the bar that leaves it.
    shop.itemViewer = ItemViewer::Build(AddUi(root, "Unlocked", Place::Fill()));
    // Needs the preview and the canvas group, so both must be set by now.
    shop.UpdateVisibility(false);
    return shop;
}

void ShopVisual::Awake() {
    ShopEvents& shop = Shop::Events();
    shop.askToShow.Subscribe(*this, &ShopVisual::OnShow);
    shop.askToHide.Subscribe(*this, &ShopVisual::OnHide);
    shop.askForInteractivityUpdate.Subscribe(*this, &ShopVisual::ChangeShopInteractivity);
}

void ShopVisual::Hide() const {
    Shop::Hide();
    ShopManager::Instance()->TrackSkinEvent("CloseShopWith");
}

// Null keeps the category that was open last, or the first one if there was none. A category that
// the shop does not know gives -1, on which `at` throws.
void ShopVisual::OnShow(const Category* category) {
    UpdateVisibility(true);
    if (category) currentCategoryIndex = Shop::GetCategoryIndex(*category);
    const CategoryVisual& current = *categories.at(currentCategoryIndex);
    categoryOutlineRounded->color = current.GetCategory().color;
    Shop::NotifyCategoryChanged(&current.GetCategory(), current.CurrentPageIndex());
    current.AnnouncePage();
}

// The null category tells listeners that the shop closes, and keeps `NotifyCategoryChanged` from
// selecting an item again.
void ShopVisual::OnHide() {
    itemViewer->Close();
    Shop::NotifyCategoryChanged(nullptr, categories.at(currentCategoryIndex)->CurrentPageIndex());
    UpdateVisibility(false);
}

void ShopVisual::UpdateVisibility(bool visible) {
    shopPreview->SetActive(visible);
    canvasGroup->alpha = visible ? 1 : 0;
    canvasGroup->interactable = canvasGroup->blocksRaycasts = visible;
}

// Leaves `alpha` and `blocksRaycasts` as `UpdateVisibility` set them: the shop stays on screen
// while it takes no input.
void ShopVisual::ChangeShopInteractivity(bool interactive) {
    canvasGroup->interactable = interactive;
    for (CategoryVisual* category : categories) category->SetSwipeable(interactive);
}

ShopAutoDisplay& ShopAutoDisplay::Build(Object& page, const RectTransform& view) {
    auto& display = page.Add<ShopAutoDisplay>();
    display.shopVisual = ShopVisual::Build(AddUi(page, "Skins"));
    display.view = view;
    return display;
}

void ShopAutoDisplay::LateUpdate() {
    // The next page touches the view's edge without being in it.
    const bool inView = Insets(2).Shrink(rect.ScreenRect()).Overlaps(view->ScreenRect());
    // Stores the new state and compares it with the old one, so that the shop is asked once per
    // change and not in each frame. A page that begins out of view does nothing, as the shop is
    // built hidden.
    if (std::exchange(wasInView, inView) == inView) return;
    if (inView)
        Shop::Show(std::exchange(hasOpened, true) ? nullptr : &Shop::GetCategory(Shop::Colors));
    else
        shopVisual->Hide();
}

}  // namespace Gonflo
