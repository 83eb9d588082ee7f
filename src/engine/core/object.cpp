/*
 * Keeps the scene tree's links, activity and notices in step. The parent pointer and the list that
 * Siblings() picks describe the same link from both ends, so a move changes them together. A
 * change of activity first spreads flags down the subtree and then lets the affected components
 * catch up in one pass, while other changes reach awake components through Notify. Creation and
 * destruction go through the ObjectTree, and Destroy only queues the object there.
 */
#include "engine/core/object.h"

#include "engine/core/log.h"
#include "engine/core/object_tree.h"
#include "engine/core/world.h"

namespace Engine {

Object::~Object() {
    // Takes each component off the list before its destructor runs, last attached first, so an
    // earlier component outlives the later ones and none finds itself in the list.
    while (!components.empty()) {
        const std::unique_ptr<Component> last(components.back());
        components.pop_back();
    }
}

Object& Object::Create(std::string name) {
    return Use<ObjectTree>().Create(std::move(name), nullptr, false);
}

Object& Object::AddChild(std::string childName) {
    return Use<ObjectTree>().Create(std::move(childName), this, false);
}

void Object::Destroy() {
    if (!std::exchange(doomed, true)) Use<ObjectTree>().DestroyLater(*this);
}

void Object::DestroyChildren() {
    for (Object* child : children) child->Destroy();
}

bool Object::IsBeingDestroyed() const {
    return doomed || (parent && parent->IsBeingDestroyed());
}

void Object::SetLayer(int newLayer) {
    if (newLayer < 0 || newLayer > 31) return Log::Error("{}: there is no layer {}", Path(), newLayer);
    if (std::exchange(layer, newLayer) != newLayer) Notify(&Component::OnLayerChanged, false);
}

void Object::SetLayerRecursively(int newLayer) {
    SetLayer(newLayer);
    for (Object* child : children) child->SetLayerRecursively(newLayer);
}

void Object::SetActive(bool active) {
    if (std::exchange(activeSelf, active) != active) RefreshActivity();
}

void Object::MakePersistent() {
    // The order matters: SetParent clears the flag whenever it moves an object, so setting it
    // first would lose it.
    SetParent(nullptr);
    persistent = true;
}

bool Object::IsPersistent() const {
    return parent ? parent->IsPersistent() : persistent;
}

void Object::SetParent(Object* newParent, Keep keep) {
    if (newParent == parent) return;
    // A loop of parents would leave Path, IsUnder and the other recursive walks without an end.
    if (newParent && newParent->IsUnder(*this)) return Log::Error("{} cannot be put under itself", Path());

    const Transform::Placement before = transform.Placed();
    Object* oldParent = parent;
    // Siblings() goes by the current parent, so the object leaves the old list before the pointer
    // changes and joins the new one after.
    std::erase(Siblings(), this);
    parent = newParent;
    persistent = false;
    Siblings().push_back(this);
    transform.Invalidate();
    if (keep == Keep::World) {
        transform.SetPosition(before.matrix[3]);
        transform.SetRotation(before.rotation);
        transform.SetWorldScale(before.scale);
    }

    for (Component* component : components) component->OnReparented(keep);
    Notify(&Component::OnParentChanged, true);
    RefreshActivity();
    for (Object* family : {oldParent, newParent})
        if (family) family->Notify(&Component::OnChildrenChanged, false);
}

Object* Object::Find(std::string_view wanted) const {
    for (Object* child : children)
        if (Object* match = child->name == wanted ? child : child->Find(wanted)) return match;
    return nullptr;
}

bool Object::IsUnder(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

int Object::SiblingIndex() const {
    const auto& siblings = Siblings();
    return int(std::ranges::find(siblings, this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // The object is already out, so the list is one shorter: among four siblings an index of 9 is
    // cut to 3, which is the end, and so is the 4 that SetAsLastSibling passes.
    siblings.insert(siblings.begin() + Clamp(index, 0, int(siblings.size())), this);
    if (parent) parent->Notify(&Component::OnChildrenChanged, false);
}

void Object::SetAsLastSibling() {
    SetSiblingIndex(int(Siblings().size()));
}

std::string Object::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void Object::ForEachComponent(Search search, const std::function<void(Component*)>& visit) const {
    for (Component* component : components) visit(component);
    for (const Object* child : children)
        if (child->IsSearched(search)) child->ForEachComponent(search, visit);
}

std::vector<Object*>& Object::Siblings() const {
    return parent ? parent->children : Use<ObjectTree>().roots;
}

void Object::Attach(Component* component) {
    components.push_back(component);
    component->RefreshState();
}

void Object::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    // An object that went inactive loses its routines before any component's state is refreshed.
    if (!activeInTree)
        for (Component* component : affected) component->StopAllRoutines();
    ObjectTree::Refresh(affected);
}

void Object::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = activeSelf && !heldAsleep && (!parent || parent->activeInTree);
    // Children depend on their parent only through this flag, so when it keeps its value nothing
    // below changes either and the walk ends here.
    if (std::exchange(activeInTree, active) == active) return;
    affected.insert(affected.end(), components.begin(), components.end());
    for (Object* child : children) child->SpreadActivity(affected);
}

void Object::Notify(void (Component::*notice)(), bool wholeSubtree) {
    // By index, as a handler may attach components and children.
    for (std::size_t i = 0; i < components.size(); ++i)
        if (components[i]->awake && !components[i]->destroyed) Log::Guarded([&] { (components[i]->*notice)(); });
    if (wholeSubtree)
        for (std::size_t i = 0; i < children.size(); ++i) children[i]->Notify(notice, true);
}

}  // namespace Engine
