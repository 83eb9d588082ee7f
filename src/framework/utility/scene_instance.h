#pragma once

#include "engine/core/world.h"

namespace Framework {

/// Gives a component of which there is one an `Instance()`, whatever its base and even while it is hidden:
/// `class Hint : public UIElement, public SceneInstance<Hint>`.
template <class T>
class SceneInstance {
public:
    /// Found on first use, and kept for as long as it lives. Null when there is none.
    static Engine::Ref<T> Instance() {
        Engine::Ref<T>& cached = Engine::Use<Cache>().instance;
        if (!cached) cached = Engine::FindInScene<T>(Engine::Search::IncludeInactive);
        return cached;
    }

private:
    struct Cache {
        Engine::Ref<T> instance;
    };
};

}  // namespace Framework
