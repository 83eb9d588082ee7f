/*
 * Stacks entry slots of one size down a strip of the map. Each late update compares the stack's
 * height with the strip's and scales the whole stack to fit, so entries can come and go without
 * telling the column.
 */
#include "frontend/sagamap/side_column.h"

#include "engine/ui/ui.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr Vec2 SlotSize{148, 156};
/// Room for the caption under one entry and the badge over the next.
constexpr float Spacing = 66;

}  // namespace

SideColumn& SideColumn::Build(Object& root) {
    auto& column = root.Add<SideColumn>();
    column.stack = AddUi<ColumnLayout>(root, "Stack", Place::TopBar(0), Spacing, Insets(0, 0, 0, Spacing), Anchor::Top)
                       .FitContent()
                       .rect;
    return column;
}

Object& SideColumn::Add(std::string name) {
    return AddUi(stack->object, std::move(name), Place::Center().Size(SlotSize));
}

void SideColumn::LateUpdate() {
    // A stack of 1000 in a strip of 800 gets 0.8, and one that fits goes back to 1. A strip of
    // negative height counts as 0, which keeps the scale from turning the entries over.
    const float scale = stack->Height() > rect.Height() ? std::max(rect.Height(), 0.f) / stack->Height() : 1;
    if (scale != stack->transform.LocalScale().x) stack->transform.SetLocalScale(scale);
}

}  // namespace Gonflo
