#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace Engine {

/// A tween that belongs to a template, and that others can pause, replay and reverse.
class TweenPlayer : public Component {
public:
    /// Starts the tween; called on first use, and again if it was killed.
    std::function<Tween()> create;
    bool playOnStart = true;

    /// The tween, paused if it had to be made.
    Tween Current();

private:
    void Start() override;
    void OnDestroy() override;

    Tween tween;
};

}  // namespace Engine
