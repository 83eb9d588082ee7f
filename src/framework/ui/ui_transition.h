#pragma once

#include <functional>

#include "engine/core/component.h"
#include "framework/forward.h"

namespace Talvik::UIFramework {

/// Animates a screen in and out. Add one to the screen's root, and the screen uses it.
class UITransition : public Engine::Component {
public:
    using Callback = std::function<void()>;

    /// Each animates the screen's root and then calls `onComplete`, which may be empty, once.
    virtual void AnimateOpen(Engine::Object& target, Callback onComplete) = 0;
    virtual void AnimateClose(Engine::Object& target, Callback onComplete) = 0;
};

}  // namespace Talvik::UIFramework
