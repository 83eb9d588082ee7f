/*
 * Owns the services of a run and drives its frames. RunFrame advances the Timeline, then
 * alternates between steps of the ObjectTree, scheduled module work and due routines in a fixed
 * order. Modules join in through Schedule, and Run calls their work for a phase while their owners
 * live. Services are recorded in order of installation, so that the destructor can take them down
 * in reverse.
 */
#include "engine/core/world.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/core/object_tree.h"
#include "engine/core/scenes.h"
#include "engine/core/time/routine_runner.h"
#include "engine/core/time/timeline.h"

namespace Engine {

World::World(std::uint64_t seed) : seed(seed) {
    if (current) throw std::logic_error("There is a world already");
    // Must be set before the first Use, which finds the world through Current.
    current = this;
    // First, so that they outlive every other service.
    Use<Timeline>();
    Use<ObjectTree>();
    Use<RoutineRunner>();
}

World::~World() {
    // The objects go while every service still exists, so their teardown can reach them.
    Use<ObjectTree>().Clear(true);
    Use<RoutineRunner>().StopAll();
    while (!owned.empty()) {
        const OwnedService youngest = owned.back();
        // Popped before it is destroyed, so that a service first used by a destructor lands at the
        // end of the list and is destroyed by a later pass. The slot is cleared only afterwards.
        owned.pop_back();
        youngest.destroy(youngest.service);
        services[youngest.slot] = nullptr;
    }
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("There is no world");
    return *current;
}

void World::RunFrame(float seconds, bool draw) {
    Timeline& time = Use<Timeline>();
    ObjectTree& tree = Use<ObjectTree>();
    RoutineRunner& routines = Use<RoutineRunner>();

    time.BeginFrame(seconds);
    inFrame = true;
    // Whatever ends the frame, what comes after it is outside one.
    const std::unique_ptr<bool, void (*)(bool*)> leaving(&inFrame, [](bool* flag) { *flag = false; });
    Run(Phase::UiInput);
    Run(Phase::Gestures);
    tree.RunStarts();

    // Runs no step, one or several, depending on the backlog. At scale 1 and 60 steps a second, a
    // frame of 0.05 seconds takes three, each with its components before its physics.
    while (time.TakeFixedStep()) {
        tree.Run(ObjectTree::FixedStep);
        Run(Phase::Physics);
    }

    tree.Run(ObjectTree::UpdateStep);
    routines.ResumeDue(Wait::Kind::Frame);
    Run(Phase::Tweens);
    Run(Phase::Clips);
    tree.Run(ObjectTree::LateStep);
    Run(Phase::Effects);

    Run(Phase::Layout);
    Run(Phase::Audio);
    if (draw) Run(Phase::Draw);

    routines.ResumeDue(Wait::Kind::EndOfFrame);
    // Doomed objects last until the end-of-frame routines have run, and are gone before a pending
    // scene load is applied.
    tree.DestroyDoomed();
    Use<Scenes>().ApplyPendingLoad();
    // Cleared by hand as well, because the guard acts only on leaving the function and the save
    // work must already count as outside the frame.
    inFrame = false;
    Run(Phase::Save);
}

void World::Draw() {
    Run(Phase::Layout);
    Run(Phase::Draw);
}

void World::Schedule(Phase phase, const Tracked& owner, std::function<void()> work) {
    // Each entry has its own allocation, so a running function stays in place when its work
    // schedules more and the list grows.
    schedule[std::size_t(phase)].push_back(std::make_unique<ScheduledWork>(owner, std::move(work)));
}

void World::SetPaused(bool value) {
    if (std::exchange(paused, value) == value) return;
    Use<ObjectTree>().NotifyPause(value);
    Log::Guarded([&] { pauseChanged.Raise(value); });
}

void World::Quit() {
    if (std::exchange(hasQuit, true)) return;
    Use<ObjectTree>().NotifyQuit();
    Log::Guarded([&] { quitting.Raise(); });
}

const std::vector<Object*>& World::Roots() const {
    // Find works in a const method, and the constructor has already made the tree.
    return Find<ObjectTree>()->roots;
}

int World::ObjectCount() const {
    return Find<ObjectTree>()->objectCount;
}

void World::Install(std::size_t slot, void* service, void (*destroy)(void*)) {
    if (slot >= services.size()) services.resize(slot + 1);
    if (services[slot]) {
        // Ownership was handed over with the call, so the rejected service is destroyed before the
        // throw.
        destroy(service);
        throw std::logic_error("A service was provided after it was first used");
    }
    services[slot] = service;
    owned.push_back({slot, service, destroy});
}

void World::Run(Phase phase) {
    auto& list = schedule[std::size_t(phase)];
    // Entries of dead owners are removed before the loop, never during it, to keep the indices
    // steady. The loop tests the owner again because earlier work in the same pass may have
    // destroyed it.
    std::erase_if(list, [](const auto& entry) { return !entry->owner; });
    // By index, as the work may bring a module to life that schedules more.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]->owner) Log::Guarded(list[i]->work);
}

}  // namespace Engine
