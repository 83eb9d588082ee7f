#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer/pointer_handler.h"
#include "frontend/forward.h"

namespace Gonflo {

/// Shrinks its object with a bounce while it is held, and ticks when it is clicked. For a button whose own press
/// (the kit's `press`) is switched off.
class Clicking : public Engine::PointerHandler {
public:
    bool haveHaptic = true;
    float scaleLess = 0.9f;
    float scale = 1;

    void OnPointerDown(const Engine::Pointer&) override;
    void OnPointerUp(const Engine::Pointer&) override;

private:
    void Start() override;
};

}  // namespace Gonflo
