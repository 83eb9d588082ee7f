/*
 * Turns the safe area's pixels into fractions of the screen for use as anchors, 100 of 2000
 * becoming 0.05, and sets them only when they differ from the last ones.
 */
#include "engine/ui/canvas/safe_area_fitter.h"

#include "engine/platform/screen.h"

namespace Engine {

void SafeAreaFitter::Fit() {
    const Rect safe = Screen::SafeArea();
    const Rect anchors{safe.min / Screen::Size(), safe.max / Screen::Size()};
    if (std::exchange(fitted, anchors) != anchors) rect.SetAnchors(anchors.min, anchors.max);
}

}  // namespace Engine
