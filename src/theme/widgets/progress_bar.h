#pragma once

#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/label.h"
#include "theme/palette.h"

namespace Theme {

/// A glossy bar in a dark track, with a text over it.
class ProgressBar : public Engine::Graphic {
public:
    /// From 0 to 1.
    float fillAmount = 0;
    /// When set, the bar shows the slider's value in place of `fillAmount`.
    Engine::Ref<Engine::Slider> slider;
    Tone tone;
    Engine::Color trackColor = Palette::Shade;
    Engine::Ref<Engine::Label> label;

    explicit ProgressBar(Tone tone = Tone::Green) : tone(tone) {}

    /// Fills it and writes "3/10". With nothing to reach, it is full.
    void SetProgress(std::int64_t current, std::int64_t total);

    float Fill() const { return slider ? slider->NormalizedValue() : fillAmount; }

    void Draw(Engine::Batch& batch) const override;
};

}  // namespace Theme
