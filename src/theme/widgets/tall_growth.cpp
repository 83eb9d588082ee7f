/*
 * Compares the room with its laid-out height each frame, scales the object to match and reports
 * the height left over.
 */
#include "theme/widgets/tall_growth.h"

#include <algorithm>
#include <cmath>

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
    // A room of 1080 by 2400 laid out at 1920, with width 860 and margin 40, gives 1.25 by height
    // but 1.163 by width, so the width decides.
    const float growth = std::max(1.f, std::min({tall, wide, options.most}));
    const float scale = options.scale * growth;
    if (std::exchange(fitted, scale) != scale) object.transform.SetLocalScale(Vec3(scale, scale, 1));
    if (!options.stretched || !(options.height > 0)) return;
    const float clear = laidOut - options.height;
    // With a height of 960 and scale 1, that leaves about 278 units. As stretch starts at -1, even
    // a first result of 0 is reported.
    const float more = std::max(0.f, room.y - clear - options.height * growth) / scale;
    // Below a hundredth of a unit, a change is the rounding of a resize.
    if (std::abs(more - stretch) >= 0.01f) options.stretched(stretch = more);
}

}  // namespace Theme
