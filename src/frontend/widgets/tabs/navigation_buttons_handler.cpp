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
    Object& row = Kit::Row(object, "Tabs", 0);
    group = row.Add<ToggleGroup>();
    return row;
}

void NavigationBar::AddTab(NavigationTab& tab) {
    buttons.emplace_back(tab);
    tab.button->clicked.Subscribe(*this, [this, &tab] { ChangePage(tab); });
    // The tab's button turns the page, and the page's notice turns the toggle: a finger never flips it.
    tab.toggle = tab.object.Add<Toggle>();
    tab.toggle->SetInteractable(false);
    tab.toggle->shown.Subscribe(tab, [&tab](bool isSelected) { tab.OnSelectionChanged(isSelected, true); });
    group->Add(*tab.toggle);
}

void NavigationBar::Start() {
    // The toggles change the look only as they flip, and the look was built unselected.
    for (NavigationTab* tab : buttons) tab->OnSelectionChanged(tab->toggle->IsOn(), true);
    OnPageChanged(pageRect->CurrentPage());
}

void NavigationBar::ChangePage(const NavigationTab& tab) {
    pageRect->ChangePage(int(std::find(buttons.begin(), buttons.end(), &tab) - buttons.begin()) + 1);
}

void NavigationBar::OnPageChanged(int page) {
    if (page >= 1 && page <= std::ssize(buttons))
        buttons[page - 1]->toggle->SetOn(true);
    else if (Toggle* selected = group->Active())
        selected->SetOn(false);
}

NavigationTab* NavigationBar::Selected() const {
    const Toggle* selected = group->Active();
    return selected ? selected->object.Get<NavigationTab>() : nullptr;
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
