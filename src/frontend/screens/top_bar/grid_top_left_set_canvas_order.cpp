#include "frontend/screens/top_bar/grid_top_left_set_canvas_order.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/platform/platform.h"
#include "engine/storage/resources.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout_check.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_tweens.h"
#include "framework/components/hyper_link_opener.h"
#include "framework/components/small_components.h"
#include "framework/events/game_events.h"
#include "framework/injection/project_context.h"
#include "framework/localization/qz_localization_manager.h"
#include "framework/settings_grid/button_gdpr.h"
#include "framework/settings_grid/button_vibrate.h"
#include "framework/settings_grid/gdpr_handler.h"
#include "framework/tweens/mb_transform_tweens.h"
#include "framework/ui/ui_frame.h"
#include "frontend/canvas_order.h"
#include "frontend/screens/top_bar/button_fx.h"
#include "frontend/screens/top_bar/page_not_opened_popup.h"
#include "frontend/widgets/buttons/press_feedback.h"
#include "publisher/publisher.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr Vec2 Cell{120, 128};
constexpr float OpenSpacing = 16;
/// Stacks all the buttons behind the gear.
constexpr float ClosedSpacing = -Cell.y;
constexpr int OpenOrder = 29000;
constexpr float SlideSeconds = 0.2f;
constexpr float TurnSeconds = 0.3f;
constexpr float GlyphSize = 72;
/// Short of the gap between the gear and the counter beside it.
constexpr float DrawerMargin = 14;
/// Far enough past every edge of the screen, from the corner, for the dim behind the open drawer.
constexpr float DimReach = 4000;
/// How far the privacy policy's name reaches beside its button, over a tab of the drawer's own.
constexpr float LinkReach = 204;
/// Between the drawer's edge beside a button and the words beside it.
constexpr float LinkGap = 12;
/// Light on the drawer, in the blue of the buttons' highlight.
constexpr TextStyle LinkStyle = Type::Plain(TypeSize::Caption, Color::Hex(0x8fd8ff)).Wrapped().Aligned(TextAlign::Left);

/// A setting that is on shows its glyph on green; one that is off lets the grey button show through.
Object& AddOnFace(ChunkyButton& button, std::string_view glyph) {
    auto face = Kit::Plate(*button.body, "On", {}, Tone::Green).Fill();
    Kit::Icon(face, "Icon", glyph, GlyphSize).At(Anchor::Center, 0, face->Lip() / 2);
    return face;
}

void AddSound(Object& grid) {
    auto button = Kit::IconButton(grid, "Sound", "glyphs/sound_off", Tone::Grey);
    auto& sound = button->object.Add<ButtonFX>();
    // The whole switch bounces under the finger. Its click already ticks, as every button of the kit does.
    button->press->SetEnabled(false);
    button->object.Add<Clicking>().haveHaptic = false;
    sound.imageNO = button->icon->object;
    sound.imageYES = AddOnFace(*button, "glyphs/sound_on");
    button.OnClick(sound, &ButtonFX::OnClicked);
}

void AddVibration(Object& grid) {
    auto button = Kit::IconButton(grid, "Vibration", "glyphs/vibration", Tone::Grey);
    auto& vibration = button->object.Add<ButtonVibrate>();
    vibration.vibrateLeft = vibration.vibrateRight = AddOnFace(*button, "glyphs/vibration");
    vibration.parent = button.Root();
    button.OnClick(vibration, &ButtonVibrate::OnClicked);
}

void AddPrivacy(Object& grid) {
    auto button = Kit::IconButton(grid, "Privacy", "glyphs/privacy");
    auto& privacy = button->object.Add<ButtonGDPR>([] { Publisher::Instance().ShowPrivacySettings(); });
    button.OnClick(privacy, &ButtonGDPR::OnClicked);
    grid.Add<GDPRHandler>(
        [](const GDPRHandler::Answer& answer) { answer(Publisher::Instance().IsPrivacyApplicable()); });
}

/// The privacy policy, a page installed with the game, in the browser: from its button, or from its name beside it,
/// which reads as a link.
void AddPrivacyPolicy(Object& grid, GridTopLeftSetCanvasOrder& menu) {
    Object& element = Kit::Group(grid, "PrivacyPolicyElement");
    auto& policy = element.Add<OpenURL>();
    policy.url = Platform::ResourceLink(GridTopLeftSetCanvasOrder::PrivacyPolicyPage).value_or("");
    policy.notOpened.Subscribe(menu, [&menu](const std::string&) { menu.SayWhereThePrivacyPolicyIs(); });
    // A tab of the drawer's ink reaches out behind the button and under its name, which never lies on the dimmed map.
    // It is as deep as the drawer below the button, so that the two make one shape.
    Kit::Panel(element, "PrivacyPolicyTab", {}, Palette::Ink, 48)
        .Fill({Cell.x / 2, -DrawerMargin, -LinkReach, -DrawerMargin})
        ->Blocking();
    Kit::IconButton(element, "PrivacyPolicy", "glyphs/policy").OnClick(policy, &OpenURL::OnClickedOpenURL);

    // The name starts past the drawer's own edge, which stands out beside the buttons by its margin, and ends a margin
    // short of the tab's.
    constexpr float Width = LinkReach - 2 * DrawerMargin - LinkGap;
    const std::string name = fmt::format("<link=\"{}\">{}</link>", policy.url, Translate("Privacy policy"));
    Label& link = *Kit::Text(element, "PrivacyPolicyLink", name, LinkStyle)
                       .At(Anchor::Right, DrawerMargin + LinkGap + Width / 2, 0)
                       .Size(Width, Cell.y);
    link.raycastTarget = true;
    link.object.Add<HyperLinkOpener>().open = [&policy](const std::string&) { policy.OnClickedOpenURL(); };
}

/// Sets the open settings apart from the map's buttons, over which they slide, in a drawer as wide as they are. The
/// rest of the screen is dimmed behind it, and keeps the finger from the map until the gear folds the drawer away.
void AddDrawer(Object& grid) {
    auto drawer = Kit::Panel(grid, "Drawer", {}, Palette::Ink, 48).Fill({-100, -100, -DrawerMargin, -DrawerMargin});
    drawer->Blocking();
    drawer.Root().Add<LayoutElement>().ignoreLayout = true;
    drawer.Root().Add<LaidOutFace>().what = "the settings drawer";

    Kit::Dim(grid).Fill(Insets(-DimReach)).Root().Add<LayoutElement>().ignoreLayout = true;
}

}  // namespace

GridTopLeftSetCanvasOrder& GridTopLeftSetCanvasOrder::Build(Object& root) {
    auto& menu = root.Add<GridTopLeftSetCanvasOrder>();
    menu.grid = Kit::Grid(root, "Grid", Cell, 1);
    menu.grid->alignment = Anchor::Top;
    menu.grid->FitContent().rect.SetPlace(Place::TopBar(Cell.y));
    Object& grid = menu.grid->object;

    auto gear = Kit::IconButton(grid, "Settings", "glyphs/gear").OnClick(menu, &GridTopLeftSetCanvasOrder::OnClicked);
    menu.imageEngrenage = gear->icon;
    auto& turn = gear->icon->object.Add<MBTweenRotationEulers>();
    turn.endRotation = {0, 0, 360};
    turn.duration = TurnSeconds;
    turn.ignoreTimeScale = true;
    turn.UseEase(Ease::OutQuad);
    menu.gearTurn = turn;
    AddSound(grid);
    AddVibration(grid);
    AddPrivacy(grid);
    AddPrivacyPolicy(grid, menu);
    AddDrawer(grid);
    for (Object* button : grid.Children()) {
        menu.canvases.emplace_back(button->Add<Canvas>());
        if (button != &gear.Root()) menu.canvaGroups.emplace_back(button->Add<CanvasGroup>());
    }

    Framework::Events().onGameManagerStarted.Listen(menu, &GridTopLeftSetCanvasOrder::ShowClosed);
    Framework::Events().gameHasStartedEvent.Listen(menu, &GridTopLeftSetCanvasOrder::OnGameHasStarted);
    return menu;
}

void GridTopLeftSetCanvasOrder::Awake() {
    Publisher& publisher = Publisher::Instance();
    publisher.privacyOpened.Subscribe(*this, [this] { grid->object.SetActive(false); });
    publisher.privacyClosed.Subscribe(*this, [this] { grid->object.SetActive(true); });
}

void GridTopLeftSetCanvasOrder::SayWhereThePrivacyPolicyIs() {
    if (isOpen) OnClicked();
    const std::optional<std::string> page = Resources::Locate(PrivacyPolicyPage);
    Framework::Resolve<Framework::UIFrame>().Open<PageNotOpenedPopup>({
        .title = Translate("Privacy policy"),
        .where = page ? std::filesystem::absolute(*page).lexically_normal().string() : PrivacyPolicyPage,
    });
}

void GridTopLeftSetCanvasOrder::ShowClosed() {
    grid->object.SetActive(true);
    ForceClose();
}

void GridTopLeftSetCanvasOrder::OnGameHasStarted(bool isStarted) {
    if (!isStarted) return;
    ForceClose();
    grid->object.SetActive(false);
}

void GridTopLeftSetCanvasOrder::ForceClose() {
    isOpen = false;
    floatTweener.Kill();
    DOGridSpacing(ClosedSpacing);
    SetButtonCanvasSortingOrders(0);
    for (CanvasGroup* group : canvaGroups) {
        if (!group) continue;
        Tweens::Kill(*group);
        group->alpha = 0;
        group->interactable = group->blocksRaycasts = false;
    }
}

void GridTopLeftSetCanvasOrder::OnClicked() {
    Log::Info("GRID TOP LEFT ===> ON CLICKED");
    isOpen = !isOpen;
    SetButtonCanvasSortingOrders(isOpen ? OpenOrder : 0);

    floatTweener.Kill();
    floatTweener = Tweens::Value(*this, grid->spacing.y, isOpen ? OpenSpacing : ClosedSpacing, SlideSeconds,
                                 [this](float spacing) { DOGridSpacing(spacing); })
                       .Unscaled();
    isOpen ? gearTurn->SetEndState() : gearTurn->SetBeginState();
    for (CanvasGroup* group : canvaGroups) {
        if (!group) continue;
        Tweens::Kill(*group);
        Tweens::Fade(*group, isOpen ? 1 : 0, TurnSeconds).Unscaled();
        group->interactable = group->blocksRaycasts = isOpen;
    }
}

// Each button lies under the one above it, and so all of them under the gear.
void GridTopLeftSetCanvasOrder::SetButtonCanvasSortingOrders(int toAdd) {
    int order = CanvasOrder::UIRoot + int(canvases.size()) + toAdd;
    for (Canvas* canvas : canvases)
        if (canvas) canvas->OverrideSorting(order--);
}

void GridTopLeftSetCanvasOrder::DOGridSpacing(float spacing) {
    grid->spacing = {0, spacing};
    MarkLayoutDirty(grid->object);
}

}  // namespace Gonflo
