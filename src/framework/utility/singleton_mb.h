#pragma once

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "framework/forward.h"
#include "framework/utility/type_name.h"

namespace ZendralPackages::Tech {

/// A component of which the loaded scene has one: `class Missions : public SingletonMB<Missions>`.
template <class T>
class SingletonMB : public Engine::Component {
public:
    /// Found among the active objects on first use, and kept for as long as it lives. Null when there is none.
    static Engine::Ref<T> Instance() {
        Engine::Ref<T>& cached = Engine::Use<Cache>().instance;
        if (!cached) cached = Search();
        return cached;
    }

    /// Nothing when there is none.
    static void SetActive(bool active) {
        if (const Engine::Ref<T> instance = Instance()) instance->object.SetActive(active);
    }

protected:
    /// Takes the place of `OnDestroy`.
    virtual void OnDestroySpecific() {}

private:
    struct Cache {
        Engine::Ref<T> instance;
    };

    static T* Search() {
        const std::vector<T*> found = Engine::FindAllInScene<T>();
        if (found.size() > 1)
            Engine::Log::Warning("There is more than one manager of this type in this scene : {}",
                                 Framework::ShortName(typeid(T)));
        return found.empty() ? nullptr : found.front();
    }

    void OnDestroy() final { OnDestroySpecific(); }
};

}  // namespace ZendralPackages::Tech
