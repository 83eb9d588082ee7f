/*
 * Keeps a queue of scene requests and, when ApplyPendingLoad is called, swaps the scenes: the old
 * objects are cleared, the new index is announced, the builder runs and its objects wake together.
 * Each callback runs under Log::Guarded, so one that throws does not leave the swap half done.
 */
#include "engine/core/scenes.h"

#include "engine/core/log.h"
#include "engine/core/object_tree.h"
#include "engine/core/time/timeline.h"
#include "engine/core/world.h"

namespace Engine {

Object& SceneBuilder::Add(std::string name) {
    return *roots.emplace_back(&Use<ObjectTree>().Create(std::move(name), nullptr, true));
}

void Scenes::Register(int index, std::string name, std::function<void(SceneBuilder&)> build) {
    definitions[index] = {std::move(name), std::move(build)};
}

std::string Scenes::NameOf(int index) const {
    return definitions.contains(index) ? definitions.at(index).name : "";
}

int Scenes::IndexOf(std::string_view name) const {
    for (const auto& [index, definition] : definitions)
        if (definition.name == name) return index;
    return None;
}

void Scenes::Load(int index) {
    if (Knows(index)) requests = {{index, true}};
}

void Scenes::LoadHeld(int index) {
    if (Knows(index) && !IsHeld(index)) requests.push_back({index, false});
}

void Scenes::Release(int index) {
    for (Request& request : requests)
        if (request.index == index) request.released = true;
}

bool Scenes::IsHeld(int index) const {
    return std::ranges::any_of(requests, [&](Request request) { return request.index == index && !request.released; });
}

bool Scenes::Knows(int index) const {
    if (!definitions.contains(index)) Log::Error("There is no scene {}", index);
    return definitions.contains(index);
}

void Scenes::ApplyPendingLoad() {
    // Only the front request counts: with 2 and 3 held in that order and just 3 released, nothing
    // loads until 2 is released too.
    if (!IsLoadPending()) return;
    const int previous = active;
    const int next = requests.front().index;
    // Popped before any callback runs, as one of them may call Load and replace the queue.
    requests.pop_front();

    if (previous != None) {
        Use<ObjectTree>().Clear(false);
        Log::Guarded([&] { unloaded.Raise(previous); });
    }
    active = next;
    Use<Timeline>().sceneLoadedAt = Use<Timeline>().now;
    Log::Guarded([&] { activeChanged.Raise(previous, next); });

    SceneBuilder builder;
    Log::Guarded([&] { definitions.at(next).build(builder); });
    Use<ObjectTree>().Wake(builder.roots);
    Log::Guarded([&] { loaded.Raise(next); });
}

}  // namespace Engine
