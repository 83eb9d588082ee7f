/*
 * Assembles the home scene's frame and keeps it above the ad banner. Build makes the sky, the
 * pages and the header; the page methods then collect tab data, from which AddTabs builds the bar
 * in one of two styles. Pages and bar share the aboveBanner group, so changing that group's place
 * moves them together. Awake needs the signal hub from Inject to follow the banner's height.
 */
#include "frontend/sagamap/home_screen.h"

#include "engine/ui/ui.h"
#include "framework/injection/di_container.h"
#include "framework/injection/project_context.h"
#include "frontend/canvas_order.h"
#include "frontend/screens/hud/hud_layout.h"
#include "frontend/widgets/tabs/navigation_buttons_handler.h"
#include "startup/ads/bottom_banner_helper.h"
#include "startup/ads/qz_kelda.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

/// Enough to carry a bar's ground on behind a notch, the banner or a system bar.
constexpr float Overhang = 500;

}  // namespace

HomeScreen& HomeScreen::Build(Object& root) {
    auto& home = root.Add<HomeScreen>();
    root.Add<MultiTabCanvasScript>().canvas = Kit::Canvas(root, CanvasOrder::Scene);
    Kit::Sky(root, Palette::MapSkyTop, Palette::MapSkyBottom);
    home.aboveBanner = Kit::Group(Kit::SafeArea(root), "AboveBanner");
    home.pages = AddUi<PagedView>(home.aboveBanner->object, "Pages",
                                  Place::Fill({0, HudLayout::TopBarHeight, 0, NavigationBar::Height}));
    // The top bar may have no ground of its own, and the pages need an edge to slide under.
    const Place band = Place::TopBar(HudLayout::TopBarHeight).Inset({0, -Overhang, 0, 0});
    AddUi<Box>(home.aboveBanner->object, "Header", band, Palette::Header);
    return home;
}

Object& HomeScreen::AddPage(TabInfo tab) {
    Object& page = pages->AddPage(tab.name + "Page");
    page.Add<RectClip>();
    // Moved only after its name has been read for the page.
    tabs.push_back(std::move(tab));
    return AddUi(page, "Content");
}

Object& HomeScreen::AddDefaultPage(TabInfo tab) {
    // Worked out before AddPage lengthens the list: with two pages already there, the new one is
    // number 3.
    pages->defaultPage = homePage = int(tabs.size()) + 1;
    return AddPage(std::move(tab));
}

void HomeScreen::AddTabs(TabStyle style) {
    Object& bar = AddUi(aboveBanner->object, "Tabs");
    if (style == TabStyle::Classic)
        NavigationButtonsHandler::Build(bar, *pages, tabs);
    else
        NewNavigationButtonsHandler::Build(bar, *pages, tabs);
    tabStyle = style;
    // Looked up once a handler has filled the bar. AddTabWithoutPage puts its tabs in this row.
    tabRow = bar.GetInChildren<RowLayout>(Search::IncludeInactive)->object;
    // A bar 500 high, moved down by 499, overlaps the group's lower edge by 1 and leaves no gap
    // there.
    AddUi<Box>(aboveBanner->object, "Footer", Place::BottomBar(Overhang).Offset(0, 1 - Overhang), Palette::Ink);
}

NavigationTab& HomeScreen::AddTabWithoutPage(const TabInfo& info) {
    Object& root = AddUi(*tabRow, info.name + "Tab");
    // The two builders return different types, so one is cast to the base they share to give the
    // expression a single type.
    NavigationTab& tab = tabStyle == TabStyle::Classic
                             ? static_cast<NavigationTab&>(NavigationButton::Build(root, info))
                             : NewNavigationButton::Build(root, info);
    tab.OnSelectionChanged(false, false);
    return tab;
}

int HomeScreen::PageNumber(std::string_view name) const {
    const auto tab = std::ranges::find(tabs, name, &TabInfo::name);
    // Tabs made by AddTabWithoutPage are not in this list, so their names give 0 too.
    return tab == tabs.end() ? 0 : int(tab - tabs.begin()) + 1;
}

void HomeScreen::Inject(Framework::Injector& in) {
    in(signalHub);
}

void HomeScreen::Awake() {
    // Takes the height as it stands now; the listener takes care of later changes.
    KeepClearOfBanner(QZKelda::Instance()->BannerHeight());
    signalHub->Get<BottomBannerHeight>().AddListener(*this, &HomeScreen::KeepClearOfBanner);
}

void HomeScreen::KeepClearOfBanner(float height) {
    // The height replaces the last one rather than adding to it, so 0 brings the group back down.
    aboveBanner->SetPlace(Place::Fill({0, 0, 0, height}));
}

}  // namespace Gonflo
