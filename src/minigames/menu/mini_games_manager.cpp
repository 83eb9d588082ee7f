#include "minigames/menu/mini_games_manager.h"

#include "engine/ui/ui.h"
#include "framework/localization/qz_localization_manager.h"
#include "frontend/canvas_order.h"
#include "frontend/sagamap/saga_map_manager.h"
#include "frontend/screens/hud/hud_layout.h"
#include "frontend/screens/top_bar/top_border_handler.h"
#include "minigames/carousel/mini_games_carousel_manager.h"
#include "minigames/menu/mini_game_button.h"
#include "minigames/menu/mini_games_grid.h"
#include "startup/ads/qz_kelda.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr float TitleHeight = 210;
/// How much of the list may lie above the end of the last open game before it is scrolled.
constexpr float UnscrolledHeight = 1000;
/// Paper under the last game.
constexpr float ListEnd = 30;
/// Paper under the list, so that a row it cuts is cut by the sheet and not by the edge of the screen.
constexpr float ListMargin = 40;
/// The sheet runs on behind a banner or a system bar.
constexpr float Overhang = 500;

struct Live {
    Ref<MiniGamesManager> page;
};

}  // namespace

MiniGamesManager& MiniGamesManager::Build(Object& root) {
    auto& page = root.Add<MiniGamesManager>();
    Use<Live>().page = page;
    // The sky lies under the top bar, and the sheet over the rest of the HUD.
    Kit::Canvas(root, CanvasOrder::UIRoot - 1);
    Kit::Sky(root, Palette::MapSkyTop, Palette::MapSkyBottom)->raycastTarget = true;
    Object& sheet = AddUi(Kit::SafeArea(root), "Sheet",
                          Place::Fill({0, HudLayout::TopBarHeight, 0, QZKelda::Instance()->BannerHeight()}));
    sheet.Add<Canvas>().OverrideSorting(CanvasOrder::UIRoot + 2);
    Kit::Panel(sheet, "Paper", {}, Palette::Paper, 64).Fill({0, 0, 0, -Overhang})->Blocking();

    Object& list = Kit::Group(sheet, "List");
    page.list = list;
    Kit::Ribbon(list, "Title", Translate("Mini-games"), Tone::Purple).Size(700, 150).At(Anchor::Top, 0, -110);
    page.scroll = AddUi<ScrollView>(list, "Scroll", Place::Fill({0, TitleHeight, 0, ListMargin}));
    Object& column = page.scroll->content.object;
    page.column = column.Add<ColumnLayout>(0.f, Insets(0, 0, 0, ListEnd));
    page.column->FitContent();
    for (const MiniGameSlot& slot : MiniGameSlot::All())
        page.miniGameButtons.emplace_back(
            MiniGameButton::Build(AddUi(column, "Game", Place::TopBar(MiniGameButton::Height)), slot));

    page.miniGameGrid = MiniGamesGrid::Build(AddUi(sheet, "Grid"));
    if (!ABTestHandlerSO::Instance().miniGamesUIButtonBack.ACTIVATED())
        Kit::CloseButton(sheet).At(Anchor::TopRight, -96, -100).OnClick(page, &MiniGamesManager::GoBack);
    return page;
}

Ref<MiniGamesManager> MiniGamesManager::Instance() {
    return Use<Live>().page;
}

void MiniGamesManager::OfferGames() {
    if (ABTestHandlerSO::Instance().miniGamesCarousel.ACTIVATED())
        MiniGamesCarouselManager::Instance()->Show({}, {.forceOpen = true});
    else if (MiniGamesManager* page = Instance())
        page->ShowList();
}

void MiniGamesManager::Open(Object& view) {
    list->SetActive(&view == list);
    miniGameGrid->object.SetActive(&view != list);
    object.SetActive(true);
    TopBorderHandler::Instance()->OnMiniGamePanelOpened();
}

void MiniGamesManager::ShowList() {
    Open(*list);
    for (MiniGameButton* button : miniGameButtons) button->UpdateButton();
    ScrollToLastOpen();
}

void MiniGamesManager::ScrollToLastOpen() {
    constexpr float Row = MiniGameButton::Height;
    const auto passed = std::ranges::count_if(miniGameButtons, [](auto& button) { return button->Slot().IsPassed(); });
    const float lastOpenEnd = Row * float(passed);
    const float view = RectOf(scroll->object).Size().y;
    const float listEnd = Row * float(miniGameButtons.size()) + ListEnd;

    // Whole rows from the top, so that none is cut under the title, with the last open game wholly in view.
    const float wanted = std::min(std::max({lastOpenEnd - UnscrolledHeight, lastOpenEnd - view, 0.f}), listEnd - view);
    float offset = std::floor(std::max(wanted, 0.f) / Row) * Row;
    if (lastOpenEnd - offset > view) offset += Row;
    // Where the end of the list stops short of that, it runs on a little further.
    column->padding.bottom = std::max(ListEnd, offset + view - Row * float(miniGameButtons.size()));
    RebuildLayout(column->object);
    scroll->SetOffset(offset);
}

void MiniGamesManager::ShowMiniGameGridPage(const MiniGameSlot& slot) {
    Open(miniGameGrid->object);
    miniGameGrid->SetUp(slot);
    MiniGamesCarouselManager::Instance()->Hide();
}

bool MiniGamesManager::ReturnToGrid() {
    const int level = std::exchange(GlobalVariables::Instance().returnToMiniGameMenu, -1);
    for (const MiniGameButton* button : miniGameButtons) {
        if (button->Slot().level != level) continue;
        ShowMiniGameGridPage(button->Slot());
        return true;
    }
    return false;
}

void MiniGamesManager::GoBack() {
    const bool wasInGrid = !list->ActiveSelf();
    Close();
    if (wasInGrid) SagaMapManager::Instance() ? ShowList() : OfferGames();
}

Object& MiniGamesManager::GridPage() {
    return miniGameGrid->object;
}

void MiniGamesManager::Close() {
    object.SetActive(false);
    TopBorderHandler::Instance()->OnMiniGamePanelClosed();
}

}  // namespace Gonflo
