/*
 * Builds the plain parts of a screen: canvases, layout groups, labels and icons. Group and the
 * layout calls pass an empty place or none, which leaves the piece filling its parent, while Text
 * and Icon go through Add and start in the middle at a size of their own. The four calls named
 * after a text style all end in Text, so a change to its box reaches each of them.
 */
#include "theme/kit/basics.h"

#include "engine/ui/canvas/safe_area_fitter.h"

using namespace Engine;
using namespace Theme;

namespace Kit {
namespace {

constexpr float TextWidth = 760;
constexpr int WrappedLines = 3;

}  // namespace

// Inside Kit the bare name means this function, so the component has to be written with its
// namespace.
Piece<Engine::Canvas> Canvas(Object& root, int sortingOrder) {
    return root.Add<Engine::Canvas>(sortingOrder);
}

Piece<RectTransform> Group(Object& parent, std::string name) {
    return RectOf(AddUi(parent, std::move(name)));
}

Piece<RectTransform> SafeArea(Object& parent) {
    return AddUi<SafeAreaFitter>(parent, "SafeArea").rect;
}

Piece<RowLayout> Row(Object& parent, std::string name, float spacing) {
    return AddUi<RowLayout>(parent, std::move(name), {}, spacing);
}

Piece<ColumnLayout> Column(Object& parent, std::string name, float spacing) {
    return AddUi<ColumnLayout>(parent, std::move(name), {}, spacing);
}

Piece<GridLayout> Grid(Object& parent, std::string name, Vec2 cell, int columns, float spacing) {
    return AddUi<GridLayout>(parent, std::move(name), {}, cell, Vec2(spacing), columns);
}

Piece<Label> Text(Object& parent, std::string name, std::string_view text, const TextStyle& style) {
    // A style of size 40 with a line height of 1.2 gets a box 48 high, or 144 if it wraps.
    const float height = style.size * style.lineHeight * (style.wrap ? WrappedLines : 1);
    return Add<Label>(parent, std::move(name), {TextWidth, height}, text, style);
}

Piece<Label> Title(Object& parent, std::string name, std::string_view text) {
    return Text(parent, std::move(name), text, Type::Title);
}

Piece<Label> Heading(Object& parent, std::string name, std::string_view text) {
    return Text(parent, std::move(name), text, Type::Heading);
}

Piece<Label> Body(Object& parent, std::string name, std::string_view text) {
    return Text(parent, std::move(name), text, Type::Body);
}

Piece<Label> Caption(Object& parent, std::string name, std::string_view text) {
    return Text(parent, std::move(name), text, Type::Caption);
}

Piece<Image> Icon(Object& parent, std::string name, std::string_view art, float size, Color tint) {
    return Add<Image>(parent, std::move(name), Vec2(size), art, tint);
}

}  // namespace Kit
