#include "engine/ui/graphics/label.h"

#include "engine/ui/layout/layout.h"

namespace Engine {

Label::Label(std::string_view text, const TextStyle& style) {
    SetStyle(style);
    SetText(text);
}

void Label::SetText(std::string_view text) {
    if (text == Text()) return;
    layout.SetText(text);
    MarkLayoutDirty(object);
}

void Label::SetStyle(const TextStyle& style) {
    if (style == Style()) return;
    layout.SetStyle(style);
    MarkLayoutDirty(object);
}

std::optional<std::string> Label::LinkAt(Vec2 screenPoint) const {
    return Placed().LinkAt(rect.ScreenToLocal(screenPoint));
}

float Label::PreferredLength(int axis) const {
    // Rounded up, so that a text given just what it asks for neither wraps nor shrinks.
    return std::ceil(layout.PreferredSize(axis == 1 && rect.Width() > 0 ? rect.Width() : TextLayout::Unbounded)[axis]);
}

const TextLayout& Label::Placed() const {
    layout.SetBox(rect.LocalRect());
    return layout;
}

}  // namespace Engine
