/*
 * Builds buttons, switches and tabs from the theme's widgets. The video, price, icon, close and
 * side buttons start from Button and then change its size or add to it, so a change there reaches
 * each of them; TextButton starts from BareButton instead. A tab needs its bar first, since it is
 * made under the bar's object, where the row lays it out, and then joins the bar's ToggleGroup.
 */
#include "theme/kit/controls.h"

#include "theme/kit/basics.h"
#include "theme/kit/indicators.h"
#include "theme/kit/surfaces.h"
#include "theme/widgets/switch_track.h"

using namespace Engine;
using namespace Theme;

namespace Kit {
namespace {

constexpr float TabBarHeight = 168;
constexpr float TabRadius = 40;
constexpr float TabRise = 24;
constexpr float SideCaptionWidth = 200;
constexpr float SideCaptionHeight = 50;

// Raises Clicked before the base class handles the click, so a listener runs ahead of whatever the
// base does with it. Without the check, a toggle that is not usable would report clicks too.
class ClickingToggle : public Toggle {
public:
    using Toggle::Toggle;

    void OnPointerClick(const Pointer& pointer) override {
        if (IsUsable()) Clicked().Raise(*this);
        Toggle::OnPointerClick(pointer);
    }
};

}  // namespace

Piece<ChunkyButton> Button(Object& parent, std::string name, std::string_view text, Tone tone, std::string_view icon) {
    auto button = Add<ChunkyButton>(parent, std::move(name), {540, 180}, tone);
    button->SetText(text);
    button->SetIcon(icon);
    return button;
}

Piece<ChunkyButton> VideoButton(Object& parent, std::string name, std::string_view text, Tone tone) {
    return Button(parent, std::move(name), text, tone, ChunkyButton::VideoIcon).Width(660);
}

Piece<ChunkyButton> PriceButton(Object& parent, std::string name, std::string_view text, std::int64_t price,
                                Tone tone) {
    Piece<ChunkyButton> button = Button(parent, std::move(name), text, tone);
    button->SetPrice(price);
    return button;
}

Piece<ChunkyButton> IconButton(Object& parent, std::string name, std::string_view icon, Tone tone) {
    return Button(parent, std::move(name), "", tone, icon).Size(120, 128);
}

Piece<ChunkyButton> CloseButton(Object& parent) {
    // Centred 96 and 100 units in from the corner, a button of 104 by 112 leaves a gap of 44 on
    // both sides.
    auto button = IconButton(parent, "Close", "glyphs/close").Size(104, 112).At(Anchor::TopRight, -96, -100);
    button->hitPadding = 16;
    return button;
}

Piece<ChunkyButton> SideWidget(Object& parent, std::string name, std::string_view icon, Tone tone,
                               std::string_view caption) {
    Piece<ChunkyButton> button = IconButton(parent, std::move(name), icon, tone).Size(148, 156);
    // The badge is a child of the body, the caption a child of the button itself, so only the
    // badge follows the body's movements.
    button->badge = Badge(*button->body).Hidden();
    // Wider than the button, so that a countdown of three units still reads.
    button->caption =
        Tag(button, "Caption", caption).Size(SideCaptionWidth, SideCaptionHeight).At(Anchor::Bottom, 0, -30);
    // An empty caption is still made and kept in the field, only inactive, so code that fills it
    // later must also activate it.
    button->caption->object.SetActive(!caption.empty());
    return button;
}

Piece<SquashButton> TextButton(Object& parent, std::string name, std::string_view text, Color color) {
    Piece<SquashButton> button = BareButton(parent, std::move(name), {480, 110});
    button->label = Text(*button->body, "Text", text, Type::Plain(TypeSize::Body, color)).Fill();
    return button;
}

Piece<SquashButton> BareButton(Object& parent, std::string name, Vec2 size) {
    return Add<SquashButton>(parent, std::move(name), size);
}

Piece<Toggle> Switch(Object& parent, std::string name, bool on) {
    Toggle& toggle = *Add<ClickingToggle>(parent, std::move(name), {170, 92}, on);
    toggle.hitPadding = 16;
    toggle.object.Add<SwitchTrack>(toggle);
    return toggle;
}

Piece<ToggleGroup> TabBar(Object& parent) {
    Object& bar = AddUi<Box>(parent, "TabBar", Place::BottomBar(TabBarHeight), Palette::Ink).Blocking().object;
    bar.Add<RowLayout>(0.f, Insets(16, 0));
    return bar.Add<ToggleGroup>();
}

Piece<Toggle> Tab(ToggleGroup& bar, std::string name, std::string_view text, std::string_view icon) {
    Toggle& tab = AddUi<ClickingToggle>(bar.object, std::move(name));
    // Its lower corners hang below the bar, out of sight.
    Box& raised = *Panel(tab.object, "Raised", {}, Color::White, TabRadius).Fill({16, -TabRise, 16, -TabRadius});
    raised.Gradient(Tone::Blue.top, Tone::Blue.bottom);
    RectTransform& content = *Group(tab.object, "Content");
    Label& label = *Text(content.object, "Text", text, Type::Plain(icon.empty() ? TypeSize::Body : 40)).Fill({28, 0});
    if (!icon.empty()) {
        Icon(content.object, "Icon", icon, 88).At(Anchor::Center, 0, 26);
        label.rect.SetPlace(Place::BottomBar(72).Inset({28, 0}));
    }

    const auto show = [&raised, &content, &label](bool on) {
        raised.SetEnabled(on);
        // The raised face reaches 24 above the tab and its lower end stays out of sight, so moving
        // the content up by half of that, 12, keeps it centred on the part that shows.
        content.SetAnchoredPosition({0, on ? TabRise / 2 : 0});
        label.SetTextColor(on ? Color::White : Palette::Mist);
    };
    show(false);
    // Subscribed before the tab joins the group, so that if joining turns it on, the look follows.
    tab.shown.Subscribe(tab, show);
    bar.Add(tab);
    return tab;
}

}  // namespace Kit
