#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace Engine {
class CanvasGroup;
}  // namespace Engine

namespace Theme {
class Slab;
}  // namespace Theme

namespace Gonflo {

/// An upright bar with a marker where each mode begins. It fades away when it is empty.
class ModeGauge : public Engine::Component {
public:
    Engine::Ref<Engine::Object> feverMarker;
    Engine::Ref<Engine::Object> bombMarker;

    /// It fills the rectangle of `root`.
    static ModeGauge& Build(Engine::Object& root, std::string_view feverIcon, std::string_view bombIcon);

    /// Shares of the bar run from 0 to 1.
    static void Place(Engine::Object& marker, float share);
    /// Does nothing while the marker still shakes.
    static void Shake(Engine::Object& marker);
    /// Eases one frame towards that share.
    void Follow(float share);
    void Empty() { Show(0); }

private:
    void Show(float share);

    Engine::Ref<Engine::CanvasGroup> progressCanvas;
    Engine::Ref<Theme::Slab> progressFill;
    float shown = 0;
};

}  // namespace Gonflo
