#include "theme/widgets/tall_growth.h"

#include "engine/ui/canvas/canvas.h"

using namespace Engine;

namespace Theme {

void TallGrowth::Fit() {
    const Vec2 room = options.room->Size();
    float laidOut = options.laidOutHeight;
    if (laidOut <= 0) {
        const Canvas* canvas = Canvas::RootOf(object);
        const float gained = canvas ? RectOf(canvas->object).Size().y - canvas->Scaler().reference.y : 0;
        laidOut = room.y - std::max(gained, 0.f);
    }
    if (!(laidOut > 0) || !(options.width > 0)) return;
    const float tall = room.y / laidOut;
    const float wide = (room.x - 2 * options.margin) / options.width;
    const float scale = options.scale * std::max(1.f, std::min(tall, wide));
    if (std::exchange(fitted, scale) != scale) object.transform.SetLocalScale(Vec3(scale, scale, 1));
}

}  // namespace Theme
