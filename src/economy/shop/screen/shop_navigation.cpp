/*
 * Shows the player's place in the shop as category tabs, page dots and a title. A tap on a tab
 * asks the shop to show its category, and the tabs, dots and title change through the shop's
 * events, not through each other. The dots stay hidden and the title empty until a page is first
 * announced.
 */
#include "economy/shop/screen/shop_navigation.h"

#include "economy/shop/shop.h"
#include "engine/ui/ui.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr float DotSize = 22;

// A light, a plain and a dark shade of one colour: a channel of 0.5 becomes 0.7 in the first, 40%
// of the way to white.
Tone ToneOf(Color color) {
    return {Lerp(color, Color::White, 0.4f), color, Lerp(color, Palette::Ink, 0.4f)};
}

}  // namespace

CategoryButton& CategoryButton::Build(Object& root, const Category& category) {
    auto& tab = root.Add<CategoryButton>();
    tab.category = &category;
    const auto button =
        Kit::BareButton(root, category.name, {}).Fill().OnClick(tab, [&category] { Shop::Show(&category); });
    // The tab in use takes no tap, but is the last that should look faded.
    button->interactableChanged.Clear();
    tab.button = button;
    tab.buttonBackground = Kit::Plate(*button->body, "Background", {}, Tone::Paper).Fill();
    const Place middle = Place::Center(0, 6);
    AddUi<Box>(*button->body, "Disc", middle.Size(92), Palette::Paper, Box::Round);
    AddUi<Image>(*button->body, "Icon", middle.Size(82), category.icon);
    Shop::Events().categoryChanged.Subscribe(tab, &CategoryButton::OnCategoryChanged);
    return tab;
}

void CategoryButton::OnCategoryChanged(const Category* shown, int) {
    // Null matches no category, so every tab can then be tapped and turns to paper.
    button->SetInteractable(shown != category);
    buttonBackground->tone = shown == category ? ToneOf(category->color) : Tone::Paper;
}

ShopDots& ShopDots::Build(Object& root) {
    auto& row = root.Add<ShopDots>();
    root.Add<RowLayout>(DotSize / 2);
    // The page's number is its distance from the first element, so the event has to pass an
    // element of category.pages; a copy would give a meaningless index.
    Shop::Events().pageChanged.Subscribe(row, [&row](const Page& page, const Category& category) {
        row.Show(int(category.pages.size()), int(&page - category.pages.data()));
    });
    root.SetActive(false);
    return row;
}

void ShopDots::Show(int pageCount, int pageIndex) {
    // Dots are added but not removed: after a category of 5 pages, one of 3 hides the last two and
    // keeps them for later.
    while (std::ssize(dots) < pageCount)
        dots.push_back(Kit::Panel(object, fmt::format("dot {}", dots.size()), Vec2(DotSize), Color::White, Box::Round));
    for (int i = 0; i < std::ssize(dots); ++i) {
        dots[i]->object.SetActive(i < pageCount);
        dots[i]->Ring(i == pageIndex ? 0 : 4);
    }
    // This also wakes the row, which Build leaves inactive.
    object.SetActive(pageCount > 1);
}

ShopTitle& ShopTitle::Build(Object& root) {
    auto& heading = root.Add<ShopTitle>();
    heading.title = Kit::Text(root, "Text", "", Type::Title.Aligned(TextAlign::Left)).Fill();
    Shop::Events().pageChanged.Subscribe(
        heading, [&heading](const Page& page, const Category&) { heading.title->SetText(page.name); });
    return heading;
}

}  // namespace Gonflo
