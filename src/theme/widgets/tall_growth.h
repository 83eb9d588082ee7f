#pragma once

#include <functional>
#include <limits>

#include "engine/ui/canvas/rect_transform.h"

namespace Theme {

/// Grows its object with a room that a screen taller than the canvas's reference shape makes taller than it was laid
/// out, by the share of height that the room gains, and no further than the room's width allows:
///
///     card->object.Add<TallGrowth>(TallGrowth::Options{.room = RectOf(root), .width = 860, .margin = 40});
///
/// Where the width stops it first, the object can take the rest of the room's height as height of its own, so that it
/// keeps the room clear above and below it by as much as it was laid out to, and no more:
///
///     stage.Add<TallGrowth>(TallGrowth::Options{..., .height = 960, .stretched = [&](float more) { ... }});
class TallGrowth : public Engine::UiComponent {
public:
    struct Options {
        Engine::Ref<Engine::RectTransform> room;
        /// The room's height as laid out; 0 takes it as the room's height less what the canvas has gained over its
        /// reference height, as for a room that stretches with the screen.
        float laidOutHeight = 0;
        /// What the object takes of the room's width at its laid-out scale, and what it keeps clear on each side.
        float width = 0;
        float margin = 0;
        /// The object's laid-out scale.
        float scale = 1;
        /// The most that it grows by: 1 keeps its size, for a list that shows more of itself instead.
        float most = std::numeric_limits<float>::infinity();
        /// What the object takes of the room's height at its laid-out scale, for `stretched`.
        float height = 0;
        /// Told, whenever it changes, how much taller than `height`, in its own units, the object is to be to keep
        /// the room's margins above and below as they were laid out: 0 on a screen of the laid-out shape or wider.
        std::function<void(float)> stretched;
    };

    explicit TallGrowth(Options options) : options(std::move(options)) {}

private:
    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }
    void Fit();

    Options options;
    float fitted = 0;
    float stretch = -1;
};

}  // namespace Theme
