#pragma once

#include "engine/ui/canvas/rect_transform.h"

namespace Engine {

/// Keeps its object, whose parent covers the screen, clear of notches and system bars.
class SafeAreaFitter : public UiComponent {
private:
    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }

    void Fit();

    Rect fitted;
};

}  // namespace Engine
