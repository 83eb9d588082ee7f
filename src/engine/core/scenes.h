#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace Engine {

/// What a scene's builder fills. All that it adds wakes together, in execution order, once the builder returns.
class SceneBuilder {
public:
    Object& Add(std::string name);

private:
    friend class Scenes;
    std::vector<Object*> roots;
};

/// The scenes by index, and which one is loaded. Reach it with `Use<Scenes>()`.
/// A load takes effect at the end of the frame and destroys every object that is not persistent.
class Scenes {
public:
    static constexpr int None = -1;

    /// With the old scene's index, after its objects are gone.
    Event<int> unloaded;
    /// With the old and the new index, before the new scene wakes.
    Event<int, int> activeChanged;
    /// With the new index, after its wake steps and before its start steps.
    Event<int> loaded;

    void Register(int index, std::string name, std::function<void(SceneBuilder&)> build);
    int ActiveIndex() const { return active; }
    std::string ActiveName() const { return NameOf(active); }
    /// Empty, or `None`, for a scene that is not registered.
    std::string NameOf(int index) const;
    int IndexOf(std::string_view name) const;

    /// Replaces any load that was asked for before, held ones too.
    void Load(int index);
    /// Only remembers the index. Held loads come in one a frame, in the order asked, each once it is released.
    void LoadHeld(int index);
    /// Lets the held load of that scene in; nothing when there is none.
    void Release(int index);
    bool IsHeld(int index) const;
    /// Whether a scene will come in at the end of this frame.
    bool IsLoadPending() const { return !requests.empty() && requests.front().released; }

private:
    friend class World;

    struct Definition {
        std::string name;
        std::function<void(SceneBuilder&)> build;
    };
    struct Request {
        int index;
        bool released;
    };

    bool Knows(int index) const;
    void ApplyPendingLoad();

    std::map<int, Definition> definitions;
    std::deque<Request> requests;
    int active = None;
};

}  // namespace Engine
