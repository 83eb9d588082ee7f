/*
 * Keeps a value within a range and shows it through the anchors of the fill and the handle.
 * Touches, drags and setters all store it through SetValueWithoutNotify, and SetValue raises
 * changed only if the stored value then differs.
 */
#include "engine/ui/controls/slider.h"

namespace Engine {

void Slider::SetParts(RectTransform* newFill, RectTransform* newHandle) {
    fill = newFill;
    handle = newHandle;
    PlaceParts();
}

void Slider::SetRange(float newMin, float newMax) {
    min = newMin;
    max = newMax;
    SetValue(value);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    if (value != before) changed.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    // NaN has no place in a range, so it becomes the minimum.
    if (std::isnan(newValue)) newValue = min;
    value = Clamp(wholeNumbers ? std::round(newValue) : newValue, min, max);
    PlaceParts();
}

void Slider::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    Follow(pointer);
}

void Slider::Follow(const Pointer& pointer) {
    if (!IsUsable()) return;
    // The handle is anchored in its parent, so the finger is measured there too: at 50 on a track
    // from -100 to 100, a range of 0 to 10 gives 7.5.
    const RectTransform& track = handle && handle->Parent() ? *handle->Parent() : rect;
    const Rect area = track.LocalRect();
    SetValue(Lerp(min, max, InverseLerp(area.min.x, area.max.x, track.ScreenToLocal(pointer.position).x)));
}

void Slider::PlaceParts() {
    const auto span = [](RectTransform& part, float from, float to) {
        const Place place = part.GetPlace();
        part.SetAnchors({from, place.anchorMin.y}, {to, place.anchorMax.y});
    };
    if (fill) span(*fill, 0, NormalizedValue());
    if (handle) span(*handle, NormalizedValue(), NormalizedValue());
}

}  // namespace Engine
