#pragma once

#include "engine/ui/controls/control.h"

namespace Engine {

/// A value in a range, from left to right. Disable it and it is a progress bar that the finger passes through.
class Slider : public Control {
public:
    Event<float> changed;
    bool wholeNumbers = false;

    /// `fill` stretches from the left of its parent to the value, and `handle` rides at the value in its parent.
    void SetParts(RectTransform* fill, RectTransform* handle = nullptr);

    float Min() const { return min; }
    float Max() const { return max; }
    void SetRange(float min, float max);
    float Value() const { return value; }
    /// Clamped to the range.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const { return InverseLerp(min, max, value); }

    void OnPointerDown(const Pointer& pointer) override;
    bool TakesDrag(Vec2) const override { return IsUsable(); }
    void OnDrag(const Pointer& pointer) override { Follow(pointer); }

private:
    void Follow(const Pointer& pointer);
    void PlaceParts();

    float min = 0;
    float max = 1;
    float value = 0;
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;
};

}  // namespace Engine
