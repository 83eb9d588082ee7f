#pragma once

#include "engine/core/math/color.h"
#include "engine/ui/pointer/pointer_handler.h"

namespace Talvik::UIFramework {

/// Dims and shields what lies under the top popup of a layer.
class PopupBackgroundBlocker : public Engine::PointerHandler {
public:
    /// Raised as the finger lands.
    Engine::Event<> onBackgroundBlockerClick;

    /// Inactive, and stretched over `layer`.
    static PopupBackgroundBlocker& Create(Engine::Object& layer, Engine::Color color);

    void OnPointerDown(const Engine::Pointer&) override { onBackgroundBlockerClick.Raise(); }
};

}  // namespace Talvik::UIFramework
