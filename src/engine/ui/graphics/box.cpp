/*
 * Sets up a box through chained calls and picks how the batch paints it. Draw skips an empty
 * rectangle, leaves a partial fill to DrawArc, and otherwise chooses between a ring, a shaped box
 * and a plain rectangle. The batch comes tinted by color, which therefore multiplies the colours
 * passed here.
 */
#include "engine/ui/graphics/box.h"

#include "engine/render/batch/batch.h"

namespace Engine {

Box::Box(Color color, float radius) : radius(radius) {
    this->color = color;
}

Box& Box::Gradient(Color start, Color end) {
    color = Color::White;
    startColor = start;
    endColor = end;
    return *this;
}

Box& Box::Border(float width, Color border) {
    borderWidth = width;
    borderColor = border;
    // The arguments are worked out before Gradient resets color to white, so the fill keeps its
    // tint and the border gets none.
    return Gradient(startColor * color, endColor * color);
}

Box& Box::Soft(float width) {
    softness = width;
    return *this;
}

Box& Box::Ring(float width) {
    ringWidth = width;
    return *this;
}

Box& Box::Blocking() {
    raycastTarget = true;
    return *this;
}

bool Box::IsOpaque() const {
    const bool plain = radius <= 0 && borderWidth <= 0 && softness <= 0 && ringWidth <= 0 && fillAmount >= 1;
    return plain && startColor.a >= 1 && endColor.a >= 1;
}

void Box::Draw(Batch& batch) const {
    Rect area = rect.LocalRect();
    if (area.Size().x <= 0 || area.Size().y <= 0) return;
    if (!(fillAmount >= 1)) return DrawArc(batch);

    if (horizontalGradient) {
        // A batch blends from the top down, so the box is drawn lying on its side.
        batch.SetTransform(batch.GetTransform() * glm::mat4_cast(AngleAxis(90, Axis::Forward)));
        // The quarter turn brings the top to the left, so a box of 0 to 200 by 0 to 50 is given as
        // 0 to 50 by -200 to 0.
        area = {{area.min.y, -area.max.x}, {area.max.y, -area.min.x}};
    }
    const Fill fill(startColor, endColor);
    if (ringWidth > 0)
        batch.DrawBox(area, {startColor.WithAlpha(0), radius, ringWidth, startColor, softness});
    else if (radius > 0 || borderWidth > 0 || softness > 0 || transform.Rotation() != Quat())
        batch.DrawBox(area, {fill, radius, borderWidth, borderColor, softness});
    else
        batch.DrawRect(area, fill);
}

void Box::DrawArc(Batch& batch) const {
    if (!(fillAmount > 0)) return;
    const float outer = std::min(rect.Width(), rect.Height()) / 2;
    // Angles run counterclockwise from the right, so a quarter fill with arcStart at 0 goes from
    // 90 to 0 degrees, from the top to the right.
    batch.DrawArc(rect.LocalRect().Center(), {.fill = {startColor, endColor},
                                              .radius = outer,
                                              .thickness = ringWidth > 0 ? ringWidth : outer,
                                              .startDegrees = 90 - arcStart,
                                              .sweepDegrees = -360 * fillAmount,
                                              .roundEnds = roundArcEnds});
}

}  // namespace Engine
