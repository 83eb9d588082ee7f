#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace Engine {

/// The places in a frame where the engine's modules do their work, in the order they come.
enum class Phase {
    UiInput,
    Gestures,
    /// In each fixed step, after the components'.
    Physics,
    /// After the components' updates and the routines.
    Tweens,
    Clips,
    /// After the late updates: particles, trails and whatever else moves whether or not the frame is drawn.
    Effects,
    Layout,
    Audio,
    /// Only in a frame that is drawn, so nothing here may change the simulation.
    Draw,
    /// Last, after a change of scene: where what the frame changed is saved, all together.
    Save,
};

/// One run of the game: its objects, its services and the frame loop. There is one at a time.
///
/// All state that lasts for the run lives in a service (`Use<T>()`) and not in a static, so that each test starts
/// clean. As an owner of routines, tweens and subscriptions, the world lasts for the whole run.
class World final : public Tracked {
public:
    /// Raised after the components' own notices; the place to flush.
    Event<bool> pauseChanged;
    Event<> quitting;

    /// `seed` is behind every random source.
    explicit World(std::uint64_t seed = 1);
    World(const World&) = delete;
    /// Destroys the objects, then the services, the youngest first.
    ~World() override;

    static World& Current();
    static bool Exists() { return current != nullptr; }

    /// Runs one frame that took `seconds` of real time.
    void RunFrame(float seconds, bool draw = false);
    /// Lays out and draws the present state, without moving time.
    void Draw();
    /// Calls `work` in that phase of every frame for as long as `owner` lives.
    void Schedule(Phase phase, const Tracked& owner, std::function<void()> work);

    /// The app goes to the background, or returns.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused; }
    /// Whether a frame is running now.
    bool IsInFrame() const { return inFrame; }
    /// Asks whoever runs the frames to stop and call `Quit`.
    void RequestQuit() { quitRequested = true; }
    /// The same for a run that cannot go on, whose process then ends with a failure. The caller has said why.
    void RequestQuitAsFailed() { quitRequested = failed = true; }
    bool IsQuitRequested() const { return quitRequested; }
    bool HasFailed() const { return failed; }
    /// Sends the quit notices, once.
    void Quit();
    bool HasQuit() const { return hasQuit; }

    std::uint64_t Seed() const { return seed; }
    /// The objects at the top of the tree, persistent ones included.
    const std::vector<Object*>& Roots() const;
    int ObjectCount() const;

    /// The run's one `T`, made on first use.
    template <class T>
    T& Use() {
        T* service = Find<T>();
        return service ? *service : Provide<T>(std::unique_ptr<T>(new T));
    }
    /// Null while nobody has used or provided it.
    template <class T>
    T* Find() const {
        const std::size_t slot = SlotOf<T>();
        return slot < services.size() ? static_cast<T*>(services[slot]) : nullptr;
    }
    /// Installs a service that needs arguments, or one implementation of an interface.
    template <class T>
    T& Provide(std::unique_ptr<T> service) {
        T* installed = service.release();
        Install(SlotOf<T>(), installed, [](void* owned) { delete static_cast<T*>(owned); });
        return *installed;
    }

private:
    struct ScheduledWork {
        Ref<const Tracked> owner;
        std::function<void()> work;
    };
    struct OwnedService {
        std::size_t slot;
        void* service;
        void (*destroy)(void*);
    };

    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = slotCount++;
        return slot;
    }
    void Install(std::size_t slot, void* service, void (*destroy)(void*));
    void Run(Phase phase);

    static inline World* current = nullptr;
    static inline std::size_t slotCount = 0;

    std::uint64_t seed;
    std::vector<void*> services;
    std::vector<OwnedService> owned;
    std::array<std::vector<std::unique_ptr<ScheduledWork>>, std::size_t(Phase::Save) + 1> schedule;
    bool paused = false;
    bool quitRequested = false;
    bool failed = false;
    bool hasQuit = false;
    bool inFrame = false;
};

/// The run's one `T`, made on first use.
template <class T>
T& Use() {
    return World::Current().Use<T>();
}

/// The first `T` in the whole tree, or null. It walks every object, so keep the answer.
template <class T>
T* FindInScene(Search search = Search::ActiveOnly) {
    for (Object* root : World::Current().Roots())
        if (root->ActiveSelf() || search == Search::IncludeInactive)
            if (T* match = root->GetInChildren<T>(search)) return match;
    return nullptr;
}

template <class T>
std::vector<T*> FindAllInScene(Search search = Search::ActiveOnly) {
    std::vector<T*> matches;
    for (Object* root : World::Current().Roots())
        if (root->ActiveSelf() || search == Search::IncludeInactive)
            for (T* match : root->GetAllInChildren<T>(search)) matches.push_back(match);
    return matches;
}

}  // namespace Engine
