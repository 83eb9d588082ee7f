#include "theme/widgets/sky.h"

#include "engine/render/batch/batch.h"

using namespace Engine;

namespace Theme {
namespace {

struct Cloud {
    /// As shares of the sky.
    Vec2 start;
    float width;
};

constexpr Cloud Clouds[] = {{{0.25f, 0.73f}, 320}, {{0.78f, 0.51f}, 270}, {{0.26f, 0.3f}, 215}, {{0.7f, 0.86f}, 180}};
/// In a cloud's own widths a second, so that the large ones pass as if they were nearer.
constexpr float DriftSpeed = 0.03f;

}  // namespace

void Sky::Draw(Batch& batch) const {
    const Rect area = rect.LocalRect();
    batch.DrawRect(area, {top, bottom});
    const Sprite art("effects/cloud");
    for (const Cloud& cloud : Clouds) {
        const float lap = area.Size().x + cloud.width;
        const float x = Repeat(cloud.start.x * lap + Time::UnscaledNow() * DriftSpeed * cloud.width, lap);
        const Vec2 center = area.min + Vec2(x - cloud.width / 2, cloud.start.y * area.Size().y);
        batch.DrawSprite(art, Rect::Around(center, {cloud.width, cloud.width / 2}), cloudColor);
    }
}

}  // namespace Theme
