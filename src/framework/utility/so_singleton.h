#pragma once

#include "engine/core/world.h"
#include "framework/forward.h"

namespace Quillmere::Internal::Settings {

class SOSSingletonBase : public Engine::Tracked {
public:
    /// Runs when the asset is first used and again at start-up, so it must be repeatable.
    virtual void INIT() {}
};

/// A settings asset of which the run has one: `class Score : public SOSingleton<Score>`, then `Score::Instance()`.
/// Its constructor and field defaults are its authored values.
template <class T>
class SOSingleton : public SOSSingletonBase {
public:
    static T& Instance() {
        T& asset = Engine::Use<T>();
        SOSingleton& self = asset;
        if (!std::exchange(self.loaded, true)) self.INIT();
        return asset;
    }

private:
    bool loaded = false;
};

}  // namespace Quillmere::Internal::Settings
