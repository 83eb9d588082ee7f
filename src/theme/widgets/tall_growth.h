#pragma once

#include "engine/ui/canvas/rect_transform.h"

namespace Theme {

/// Grows its object with a room that a screen taller than the canvas's reference shape makes taller than it was laid
/// out, by the share of height that the room gains, and no further than the room's width allows:
///
///     card->object.Add<TallGrowth>(TallGrowth::Options{.room = RectOf(root), .width = 860, .margin = 40});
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
    };

    explicit TallGrowth(Options options) : options(std::move(options)) {}

private:
    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }
    void Fit();

    Options options;
    float fitted = 0;
};

}  // namespace Theme
