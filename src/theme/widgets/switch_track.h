#pragma once

#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/graphic.h"

namespace Theme {

/// Shows a toggle as a knob that slides to the right, over green, when it is on.
class SwitchTrack : public Engine::Graphic {
public:
    explicit SwitchTrack(Engine::Toggle& toggle) : toggle(toggle), slide(toggle.IsOn()) {}

    void Draw(Engine::Batch& batch) const override;

private:
    void OnEnable() override { slide = toggle->IsOn(); }
    void Update() override;

    Engine::Ref<Engine::Toggle> toggle;
    /// From 0 at off to 1 at on.
    float slide;
};

}  // namespace Theme
