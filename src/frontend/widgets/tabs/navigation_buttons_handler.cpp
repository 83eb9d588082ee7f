#include "frontend/widgets/tabs/navigation_buttons_handler.h"

#include "engine/ui/ui.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

/// The share of its way that the light covers in a second, to begin with.
constexpr float LightSpeed = 7.5f;

}  // namespace

Object& NavigationBar::AddGround(PagedView& pages) {
    pageRect = pages;
    pages.pageChanged.Subscribe(*this, [this](int page, int) { OnPageChanged(page); });
    RectOf(object).SetPlace(Place::BottomBar(Height));
    // It reaches down to the screen's edge also when the bar stands on the banner.
    AddUi<Box>(object, "Ground", Place::Fill({0, 0, 0, -2 * Height}), Palette::Ink).Blocking();
    return Kit::Row(object, "Tabs", 0);
}

void NavigationBar::AddTab(NavigationTab& tab) {
    buttons.emplace_back(tab);
    tab.button->clicked.Subscribe(*this, [this, &tab] { ChangePage(tab); });
}

void NavigationBar::Start() {
    OnPageChanged(pageRect->CurrentPage());
}

void NavigationBar::ChangePage(const NavigationTab& tab) {
    pageRect->ChangePage(int(std::find(buttons.begin(), buttons.end(), &tab) - buttons.begin()) + 1);
}

void NavigationBar::OnPageChanged(int page) {
    currentButton = page - 1;
    for (int index = 0; index < std::ssize(buttons); ++index)
        buttons[index]->OnSelectionChanged(index == currentButton, true);
}

NavigationTab* NavigationBar::Selected() const {
    return currentButton >= 0 && currentButton < std::ssize(buttons) ? buttons[currentButton].Get() : nullptr;
}

NavigationButtonsHandler& NavigationButtonsHandler::Build(Object& root, PagedView& pages,
                                                          const std::vector<TabInfo>& tabs) {
    auto& bar = root.Add<NavigationButtonsHandler>();
    Object& row = bar.AddGround(pages);
    for (const TabInfo& info : tabs) bar.AddTab(NavigationButton::Build(AddUi(row, info.name + "Tab"), info));
    bar.selectedLight = Kit::Panel(root, "Light", {120, 24}, Palette::Yellow, Box::Round).At(Anchor::Bottom).Root();
    return bar;
}

void NavigationButtonsHandler::Update() {
    if (timer >= 0) {
        timer -= Time::Delta();
    } else if (const NavigationTab* tab = Selected()) {
        Transform& light = selectedLight->transform;
        const float x = Lerp(light.LocalPosition().x, tab->transform.LocalPosition().x, LightSpeed * Time::Delta());
        light.SetLocalPosition2D({x, 0});
    }
}

NewNavigationButtonsHandler& NewNavigationButtonsHandler::Build(Object& root, PagedView& pages,
                                                                const std::vector<TabInfo>& tabs) {
    auto& bar = root.Add<NewNavigationButtonsHandler>();
    Object& row = bar.AddGround(pages);
    for (const TabInfo& info : tabs) bar.AddTab(NewNavigationButton::Build(AddUi(row, info.name + "Tab"), info));
    return bar;
}

}  // namespace Gonflo
