/*
 * Builds the small pieces that show a number or a state: pills, tiles, badges and bars. Pill,
 * TimerPill and Tag share PillOf, and CounterOn puts the Counter on the ground's own object, so
 * the returned piece is both the background and the handle to its icon and label. Pills are laid
 * out in code from their height, again after a resize, while the tile's parts and the bar's label
 * use places given as shares of the parent.
 */
#include "theme/kit/indicators.h"

#include "theme/kit/basics.h"
#include "theme/kit/surfaces.h"

using namespace Engine;
using namespace Theme;

namespace Kit {
namespace {

/// Shares of a pill's height.
constexpr float PillIconSize = 1.18f;
constexpr float PillTextSize = 0.64f;

// With an empty `icon` the counter's icon stays unset, which ArrangePill tests for and which lets
// RewardTile add its own.
Piece<Counter> CounterOn(Piece<Box> ground, std::string_view icon, std::string_view text, const TextStyle& style) {
    auto& counter = ground->object.Add<Counter>();
    counter.ground = ground;
    if (!icon.empty()) counter.icon = Icon(ground, "Icon", icon);
    counter.label = Text(ground, "Text", text, style);
    return counter;
}

// At a height of 88 the icon is about 104 across, the text starts about 92 from the left and its
// size is about 56. With no icon, a height of 50 gives margins of 12.5 and a text size of 32.
void ArrangePill(Counter& pill) {
    const float height = pill.rect.Height();
    const float margin = height * 0.25f;
    if (pill.icon) pill.icon->rect.SetPlace(Place::Left(height * 0.4f, 0).Size(height * PillIconSize));
    pill.label->rect.SetPlace(Place::Fill({pill.icon ? height * 1.05f : margin, 0, margin, 0}));
    pill.label->SetStyle(pill.label->Style().Sized(height * PillTextSize));
}

Piece<Counter> PillOf(Object& parent, std::string name, Vec2 size, Color color, std::string_view icon,
                      std::string_view text) {
    Counter& pill =
        *CounterOn(Panel(parent, std::move(name), size, color, Box::Round), icon, text, Type::Light.Wrapped(false));
    ArrangePill(pill);
    // TimerPill and SideWidget change the size after the pill is built, so a single layout at
    // creation would leave the text at the old proportions.
    pill.rect.resized.Subscribe(pill, [&pill] { ArrangePill(pill); });
    return pill;
}

}  // namespace

Piece<Counter> Pill(Object& parent, std::string name, std::string_view icon, std::string_view text) {
    return PillOf(parent, std::move(name), {280, 88}, Palette::Shade, icon, text);
}

Piece<Counter> TimerPill(Object& parent, std::string name) {
    return Pill(parent, std::move(name), "icons/clock", "").Size(300, 68);
}

Piece<Counter> Tag(Object& parent, std::string name, std::string_view text, Color color) {
    return PillOf(parent, std::move(name), {168, 50}, color, "", text);
}

Piece<Counter> RewardTile(Object& parent, std::string name, std::string_view icon, std::string_view amount) {
    Piece<Box> ground = Panel(parent, std::move(name), {220, 250}, Palette::Lilac, 44);
    Piece<Counter> tile = CounterOn(ground, "", amount, Type::Heading);
    tile->icon = Icon(tile, "Icon", icon).Placed(Place::Between({0.1f, 0.33f}, {0.9f, 0.93f}));
    tile->label->rect.SetPlace(Place::Between({0.06f, 0.07f}, {0.94f, 0.31f}));
    return tile;
}

Piece<Theme::Badge> Badge(Object& parent, std::string_view text) {
    // A dot of 64 centred 10 inside the corner sticks out by 22 on both sides.
    Piece<Box> dot = Panel(parent, "Badge", Vec2(64), Palette::Pink, Box::Round).At(Anchor::TopRight, -10, -10);
    dot->Border(6, Color::White);
    auto& badge = dot->object.Add<Theme::Badge>();
    badge.label = Text(dot, "Text", text, Type::Plain(TypeSize::Caption, Color::White)).Fill({8, 4});
    return badge;
}

Piece<Theme::ProgressBar> ProgressBar(Object& parent, std::string name, Tone tone) {
    auto bar = Add<Theme::ProgressBar>(parent, std::move(name), {640, 64}, tone);
    bar->label = Text(bar, "Text", "", Type::Outlined(TypeSize::Body)).Placed(Place::Between({0, 0.17f}, {1, 0.83f}));
    return bar;
}

Piece<Slider> ProgressSlider(Object& parent, std::string name, Tone tone) {
    auto bar = ProgressBar(parent, std::move(name), tone);
    Slider& slider = bar->object.Add<Slider>();
    // Switched off, it is only a value that the bar draws.
    slider.SetEnabled(false);
    bar->slider = slider;
    return slider;
}

}  // namespace Kit
