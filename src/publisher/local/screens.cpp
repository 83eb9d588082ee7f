#include "publisher/local/screens.h"

#include "engine/core/scenes.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout_check.h"
#include "engine/ui/ui_tweens.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo::PublisherScreens {
namespace {

/// Sorting orders, all above the game's own canvases.
enum Order { BannerOrder = 30000, DebugOrder, AdOrder, ConsentOrder, ToastOrder };

constexpr float BannerHeight = 150;
/// The button that opens the testers' panel stands in the bottom left corner, over the tabs along the foot of the home
/// screen, and beside the boosters' row along the foot of a level, under the room: the room's balloons and enemies
/// never come below its floor, and wherever the screen is wide enough for the room to reach the edges the room stands
/// higher than this. Its touches are taken over 132 units, a finger's width.
constexpr Vec2 DebugOpenerArt{84, 90};
constexpr float DebugOpenerX = 54;
constexpr float DebugOpenerY = 168 + 12 + 132 / 2;
constexpr float ToastSeconds = 2;
constexpr float ToastFadeSeconds = 0.3f;

Object& Overlay(std::string name, Order order, const std::function<void(Object&)>& build) {
    return Instantiate(std::move(name), nullptr, [&](Object& root) -> Object& {
        root.MakePersistent();
        Kit::Canvas(root, order);
        build(root);
        return root;
    });
}

}  // namespace

Object& AskConsent(std::function<void(bool given)> answered) {
    return Overlay("Consent", ConsentOrder, [&](Object& root) {
        Kit::Sky(root)->raycastTarget = true;
        auto popup = Kit::Popup(root, "Your privacy", {900, 1100}, Tone::Blue);
        Kit::Icon(popup, "Icon", "glyphs/privacy", 190, Palette::Blue).At(Anchor::Top, 0, -230);
        Kit::Body(popup, "Question", "May Gonflo keep a record of how you play?").At(Anchor::Top, 0, -430).Height(150);
        Kit::Caption(popup, "Details", "It stays on this device, and you can change your mind in the settings.")
            .At(Anchor::Top, 0, -580);
        Kit::Button(popup, "Accept", "Allow").At(Anchor::Bottom, 0, 310).OnClick(root, [answered] { answered(true); });
        Kit::TextButton(popup, "Decline", "No thanks", Palette::SoftInk)
            .At(Anchor::Bottom, 0, 130)
            .OnClick(root, [answered] { answered(false); });
    });
}

Object& ShowAdCard(std::string_view caption, float seconds) {
    return Overlay("AdCard", AdOrder, [&](Object& root) {
        Kit::Dim(root, Palette::Ink);
        auto card = Kit::Popup(root, "Ad break", {880, 720}, Tone::Purple);
        Kit::Icon(card, "Icon", "icons/video", 240).At(Anchor::Top, 0, -250);
        Kit::Body(card, "Caption", caption).At(Anchor::Bottom, 0, 250).Height(150);
        ProgressBar& bar = *Kit::ProgressBar(card, "Progress", Tone::Purple).At(Anchor::Bottom, 0, 120);
        Tweens::Value(bar, 0.f, 1.f, seconds, [&bar](float shown) { bar.fillAmount = shown; })
            .SetEase(Ease::Linear)
            .Unscaled()
            .SurviveKillAll();
    });
}

Object& ShowBanner() {
    return Overlay("Banner", BannerOrder, [](Object& root) {
        Box& strip = AddUi<Box>(Kit::SafeArea(root), "Strip", Place::BottomBar(BannerHeight), Palette::Ink).Blocking();
        // What a screen shows keeps clear of it, as of any panel: what lies under it can be neither read nor touched.
        strip.object.Add<LaidOutFace>().what = "the banner";
        Kit::Icon(strip.object, "Icon", "icons/balloon", 100).At(Anchor::Center, -260);
        Kit::Text(strip.object, "Text", "Advertisement", Type::Light).At(Anchor::Center, 40).Size(460, 100);
    });
}

Object& ShowToast(std::string_view message) {
    return Overlay("Toast", ToastOrder, [&](Object& root) {
        auto pill = Kit::Panel(root, "Pill", {880, 150}, Palette::Dim, Box::Round).At(Anchor::Bottom, 0, 420);
        Kit::Text(pill, "Text", message, Type::Light).Fill({60, 14});
        // A passing notice, over whatever the screen shows.
        root.Add<DeclaredOverlap>().overAnything = true;
        Tweens::Fade(root.Add<CanvasGroup>(), 0, ToastFadeSeconds)
            .SetDelay(ToastSeconds)
            .Unscaled()
            .SurviveKillAll()
            .OnComplete(root, [&root] { root.Destroy(); });
    });
}

DebugPanel AddDebugPanel(std::function<void(bool shown)> toggled) {
    Ref<Object> column;
    Ref<Object> opener;
    Overlay("DebugPanel", DebugOrder, [&](Object& root) {
        auto open = Kit::IconButton(Kit::SafeArea(root), "Debug", "glyphs/gear", Tone::Grey)
                        .Size(DebugOpenerArt.x, DebugOpenerArt.y)
                        .At(Anchor::BottomLeft, DebugOpenerX, DebugOpenerY);
        opener = open->object;
        Object& panel = Kit::Group(root, "Panel").Hidden();
        const auto show = [&panel, toggled](bool shown) {
            panel.SetActive(shown);
            toggled(shown);
        };
        open.OnClick(root, [show] { show(true); });
        // What a tester loaded is what they want to see.
        Use<Scenes>().loaded.Subscribe(root, [&panel, show](int) {
            if (panel.ActiveSelf()) show(false);
        });

        Kit::Dim(panel);
        auto card = Kit::Popup(panel, "Debug", {960, 1560}, Tone::Purple);
        card->AddClose().clicked.Subscribe(root, [show] { show(false); });
        column = AddUi<ScrollView>(card, "Widgets", Place::Fill({40, 110, 40, 50})).content.object;
        column->Add<ColumnLayout>(20).FitContent();
    });
    return {*column, *opener};
}

void StandDebugOpener(Object& opener, bool overBanner) {
    RectOf(opener).SetAnchoredPosition({DebugOpenerX, DebugOpenerY + (overBanner ? BannerHeight : 0)});
}

}  // namespace Gonflo::PublisherScreens
