#include "gameplay/rooms/shell_renderers.h"

#include "engine/render/batch/batch.h"
#include "gameplay/rooms/room_layout.h"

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
/// Far enough down to cover the round corners at the top of the room below.
constexpr float JoinedSheetBottom = Sheet.max.y - RoomLayout::Height - 2 * SheetRadius;
constexpr float JoinedWallBottom = FrameTop - RoomLayout::Height - FrameWidth;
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

Bounds BackdropRenderer::LocalBounds() const {
    return {{Sheet.min.x, joinsRoomBelow ? JoinedSheetBottom : Sheet.min.y, 0}, {Sheet.max, 0}};
}

void BackdropRenderer::Draw(Batch& batch, const View&) const {
    const Color color = Enriched(MaterialColor());
    batch.DrawBox({Vec2(LocalBounds().min), Sheet.max},
                  {.fill = {color, Lerp(color, Color::White, SheetPalingAtFloor)}, .radius = SheetRadius});

    bool isStaggered = false;
    for (float y = FloorY + DotSpacing / 3; y < RoomLayout::RopeY; y += DotSpacing, isStaggered = !isStaggered)
        for (float x = DotSpacing * (isStaggered ? -2.5f : -3); x < HalfWidth - DotSpacing / 2; x += DotSpacing)
            batch.DrawCircle({x, y}, DotRadius, DotColor);
}

Bounds WallsRenderer::LocalBounds() const {
    return {{FrameBounds.min.x, joinsRoomBelow ? JoinedWallBottom : FrameBounds.min.y, 0}, FrameBounds.max};
}

void WallsRenderer::Draw(Batch& batch, const View&) const {
    // The round lower end hides in the floor's corner, and finishes the wall while the floor is away.
    const float bottom = joinsRoomBelow ? JoinedWallBottom : CornerY - FrameWidth / 2;
    for (const float side : {-1.f, 1.f})
        batch.DrawBox(WallArea(side, bottom), {.fill = {Color::White, MaterialColor()}, .radius = BoxStyle::Round});
}

void WallsRenderer::DrawShadow(Batch& batch, const View&) const {
    // It stops where the floor's shadow starts: an overlap would be twice as dark.
    for (const float side : {-1.f, 1.f}) {
        Rect area = WallArea(side, joinsRoomBelow ? FrameTop - RoomLayout::Height : CornerY);
        area.max.y -= FrameWidth / 2;
        batch.DrawBox(area, {});
        batch.DrawArc({area.Center().x, area.max.y},
                      {.radius = FrameWidth / 2, .thickness = FrameWidth / 2, .startDegrees = 0, .sweepDegrees = 180});
    }
}

Bounds FloorRenderer::LocalBounds() const {
    return {FrameBounds.min, {FrameBounds.max.x, CornerY, 0}};
}

void FloorRenderer::Draw(Batch& batch, const View&) const {
    constexpr float SeamCover = 0.04f;
    PaintFloor(batch, MaterialColor(), SeamCover);
}

void FloorRenderer::DrawShadow(Batch& batch, const View&) const {
    PaintFloor(batch, Color::White, 0);
}

}  // namespace Gonflo
