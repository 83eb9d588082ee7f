#include "gameplay/rooms/shell_renderers.h"

#include "engine/render/batch/batch.h"
#include "gameplay/rooms/room_layout.h"
#include "gameplay/rooms/room_shell.h"

using namespace Engine;

namespace Gonflo {
namespace {

using RoomLayout::FloorY;
using RoomLayout::HalfWidth;

constexpr float FrameWidth = 0.34f;
constexpr float FrameTop = RoomLayout::RopeY + 0.35f;
/// Of the inside of the two bottom corners, which curve about (+-CornerX, CornerY).
constexpr float CornerRadius = 0.25f;
constexpr float CornerX = HalfWidth - CornerRadius;
constexpr float CornerY = FloorY + CornerRadius;
constexpr Bounds FrameBounds{{-HalfWidth - FrameWidth, FloorY - FrameWidth, 0}, {HalfWidth + FrameWidth, FrameTop, 0}};

/// It reaches under the frame, because perspective draws it a little smaller.
constexpr Rect Sheet{{-HalfWidth - 0.25f, FloorY - 0.3f}, {HalfWidth + 0.25f, FrameTop + 0.05f}};
constexpr float SheetRadius = 0.5f;
constexpr float SheetPalingAtFloor = 0.62f;
constexpr float DotRadius = 0.1f;
constexpr float DotSpacing = 1.2f;
constexpr Color DotColor = Color::White.WithAlpha(0.6f);

/// A pale colour that has been darkened looks dirty, so the first of its darkness is shown as depth of colour instead.
Color Enriched(Color color) {
    constexpr float MostLift = 0.1f;
    Hsv hsv = color.ToHsv();
    const float lift = std::min(1 - hsv.value, MostLift);
    hsv.value += lift;
    if (hsv.saturation > 0) hsv.saturation = Clamp01(hsv.saturation + lift);
    return Color::FromHsv(hsv).WithAlpha(color.a);
}

Rect WallArea(float side, float bottom) {
    const float middle = side * (HalfWidth + FrameWidth / 2);
    return {{middle - FrameWidth / 2, bottom}, {middle + FrameWidth / 2, FrameTop}};
}

void PaintFloor(Batch& batch, Color color, float overlap) {
    batch.DrawBox({{-CornerX - overlap, FloorY - FrameWidth}, {CornerX + overlap, FloorY}}, {.fill = color});
    for (const float side : {-1.f, 1.f})
        batch.DrawArc({side * CornerX, CornerY}, {.fill = color,
                                                  .radius = CornerRadius + FrameWidth,
                                                  .thickness = FrameWidth,
                                                  .startDegrees = side < 0 ? 180.f : 270.f,
                                                  .sweepDegrees = 90});
}

}  // namespace

ShellRenderer::ShellRenderer(RoomShell& shell, MaterialPtr material) : shell(shell) {
    SetMaterial(std::move(material));
}

bool ShellRenderer::Fade(Batch& batch) const {
    batch.SetTint(batch.GetTint() * Color::White.WithAlpha(shell->Opacity()));
    return shell->Opacity() > 0;
}

void ShellRenderer::Draw(Batch& batch, const View&) const {
    if (Fade(batch)) Paint(batch);
}

void ShellRenderer::DrawShadow(Batch& batch, const View&) const {
    if (Fade(batch)) PaintShadow(batch);
}

Bounds BackdropRenderer::LocalBounds() const {
    return {{Sheet.min, 0}, {Sheet.max, 0}};
}

void BackdropRenderer::Paint(Batch& batch) const {
    const Color color = Enriched(MaterialColor());
    batch.DrawBox(Sheet, {.fill = {color, Lerp(color, Color::White, SheetPalingAtFloor)}, .radius = SheetRadius});

    bool isStaggered = false;
    for (float y = FloorY + DotSpacing / 3; y < RoomLayout::RopeY; y += DotSpacing, isStaggered = !isStaggered)
        for (float x = DotSpacing * (isStaggered ? -2.5f : -3); x < HalfWidth - DotSpacing / 2; x += DotSpacing)
            batch.DrawCircle({x, y}, DotRadius, DotColor);
}

Bounds WallsRenderer::LocalBounds() const {
    return FrameBounds;
}

void WallsRenderer::Paint(Batch& batch) const {
    // The round lower end hides in the floor's corner, and finishes the wall while the floor is away.
    for (const float side : {-1.f, 1.f})
        batch.DrawBox(WallArea(side, CornerY - FrameWidth / 2),
                      {.fill = {Color::White, MaterialColor()}, .radius = BoxStyle::Round});
}

void WallsRenderer::PaintShadow(Batch& batch) const {
    // It stops where the floor's shadow starts: an overlap would be twice as dark.
    for (const float side : {-1.f, 1.f}) {
        Rect area = WallArea(side, CornerY);
        area.max.y -= FrameWidth / 2;
        batch.DrawBox(area, {});
        batch.DrawArc({area.Center().x, area.max.y},
                      {.radius = FrameWidth / 2, .thickness = FrameWidth / 2, .startDegrees = 0, .sweepDegrees = 180});
    }
}

Bounds FloorRenderer::LocalBounds() const {
    return {FrameBounds.min, {FrameBounds.max.x, CornerY, 0}};
}

void FloorRenderer::Paint(Batch& batch) const {
    constexpr float SeamCover = 0.04f;
    PaintFloor(batch, MaterialColor(), SeamCover);
}

void FloorRenderer::PaintShadow(Batch& batch) const {
    PaintFloor(batch, Color::White, 0);
}

}  // namespace Gonflo
