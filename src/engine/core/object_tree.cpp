/*
 * Drives components through starts, frame steps and destruction. Enabled components are enlisted
 * for a start and for the steps they use; Run first works off the pending starts, then tidies its
 * list and calls what is running. Destruction is queued and carried out by DestroyDoomed, which
 * repeats until the last steps of the dying queue nothing more. The lists hold weak references, so
 * entries of deleted components read as null and are dropped later.
 */
#include "engine/core/object_tree.h"

#include "engine/core/log.h"

namespace Engine {
namespace {

template <class Components>
void SortByExecutionOrder(Components& components) {
    const auto earlier = [](const auto& a, const auto& b) { return a->ExecutionOrder() < b->ExecutionOrder(); };
    if (!std::is_sorted(components.begin(), components.end(), earlier))
        std::stable_sort(components.begin(), components.end(), earlier);
}

}  // namespace

Object& ObjectTree::Create(std::string name, Object* parent, bool asleep) {
    auto* object = new Object(std::move(name));
    ++objectCount;
    object->parent = parent;
    object->layer = parent ? parent->layer : 0;
    object->heldAsleep = asleep;
    object->activeInTree = !asleep && (!parent || parent->activeInTree);
    object->Siblings().push_back(object);
    if (parent) parent->Notify(&Component::OnChildrenChanged, false);
    return *object;
}

void ObjectTree::Wake(std::span<Object* const> objects) {
    std::vector<Component*> affected;
    for (Object* object : objects) {
        object->heldAsleep = false;
        object->SpreadActivity(affected);
    }
    // Flags for all the objects are settled before the first component is refreshed, so a waking
    // component finds the others already active.
    Refresh(affected);
}

void ObjectTree::Refresh(std::vector<Component*>& components) {
    SortByExecutionOrder(components);
    for (Component* component : components) component->RefreshState();
}

void ObjectTree::Enlist(Component& component) {
    if (!component.started) pendingStarts.emplace_back(component);
    for (Step step : {FixedStep, UpdateStep, LateStep}) {
        // Each step is one bit: with idleSteps 1 and listedSteps 2 the fixed step is idle and the
        // update step already listed, so only the late step, bit 4, is added.
        if ((component.idleSteps | component.listedSteps) & 1 << step) continue;
        component.listedSteps |= 1 << step;
        steps[step].components.emplace_back(component);
        steps[step].sorted = false;
    }
}

void ObjectTree::RunStarts() {
    // Start may enable further components, which land in the fresh list and get their turn in the
    // next round.
    while (!pendingStarts.empty()) {
        auto starting = std::exchange(pendingStarts, {});
        std::erase(starting, nullptr);
        SortByExecutionOrder(starting);
        for (Component* component : starting) {
            // A component enabled twice before its start is queued twice, hence the first test;
            // one that is not running is dropped and needs another Enlist to start.
            if (component->started || !component->running) continue;
            component->started = true;
            Log::Guarded([&] { component->Start(); });
        }
    }
}

void ObjectTree::Run(Step step) {
    constexpr void (Component::*Calls[])() = {&Component::FixedUpdate, &Component::Update, &Component::LateUpdate};
    // Indexed inside the call, g++ 12's UBSan always takes the first.
    const auto call = Calls[step];
    RunStarts();
    Tidy(step);
    const auto& components = steps[step].components;
    // The count is fixed beforehand and access is by index, as a call may enlist components: these
    // go to the end, which may move the storage, and wait for the next run.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component* component = components[i];
        if (component->running && component->started) Log::Guarded([&] { (component->*call)(); });
    }
}

void ObjectTree::Tidy(Step step) {
    StepList& list = steps[step];
    std::erase_if(list.components, [step](Component* component) {
        if (!component) return true;
        if (component->running && !(component->idleSteps & 1 << step)) return false;
        // Clearing the bit lets Enlist add the component again once it is re-enabled.
        component->listedSteps &= ~(1 << step);
        return true;
    });
    if (!std::exchange(list.sorted, true)) SortByExecutionOrder(list.components);
}

std::vector<Component*> ObjectTree::AwakeComponents() const {
    std::vector<Component*> awake;
    for (const Object* root : roots)
        root->ForEachComponent(Search::ActiveOnly, [&](Component* component) {
            if (component->awake && component->object.activeInTree) awake.push_back(component);
        });
    SortByExecutionOrder(awake);
    return awake;
}

void ObjectTree::NotifyPause(bool paused) {
    for (Component* component : AwakeComponents()) Log::Guarded([&] { component->OnApplicationPause(paused); });
}

void ObjectTree::NotifyQuit() {
    for (Component* component : AwakeComponents()) Log::Guarded([&] { component->OnApplicationQuit(); });
}

void ObjectTree::DestroyDoomed() {
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        for (Component* component : std::exchange(doomedComponents, {})) {
            if (!component) continue;
            component->Shutdown();
            component->Expire();
            // Off the object's list before the delete, or the object's destructor would delete it
            // a second time.
            std::erase(component->object.components, component);
            delete component;
        }
        auto objects = std::exchange(doomedObjects, {});
        std::erase(objects, nullptr);
        TakeDown(objects);
    }
}

void ObjectTree::Clear(bool persistentToo) {
    // A destroy step may create objects, which must not leak into the next scene.
    do {
        DestroyDoomed();
        for (Object* root : roots)
            if (persistentToo || !root->persistent) root->Destroy();
    } while (!doomedObjects.empty());
}

void ObjectTree::TakeDown(const std::vector<Ref<Object>>& objects) {
    // In three passes, so that objects that go together can still reach one another in their last steps.
    for (Object* object : objects) {
        object->heldAsleep = true;
        object->RefreshActivity();
    }
    for (Object* object : objects)
        for (Component* component : object->GetAllInChildren<Component>(Search::IncludeInactive)) component->Shutdown();
    for (Object* object : objects) {
        // Null when an ancestor earlier in the list has already taken it along, since Delete
        // expires the whole subtree.
        if (!object) continue;
        Object* parent = object->parent;
        std::erase(object->Siblings(), object);
        Delete(object);
        if (parent) parent->Notify(&Component::OnChildrenChanged, false);
    }
}

void ObjectTree::Delete(Object* object) {
    // References to the object and its components read as null before any destructor in the
    // subtree runs.
    object->Expire();
    for (Component* component : object->components) component->Expire();
    for (Object* child : std::exchange(object->children, {})) Delete(child);
    --objectCount;
    delete object;
}

}  // namespace Engine
