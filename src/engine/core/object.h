#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace Engine {

class Component;

/// Whether a search also looks at inactive objects. The object that is asked is always looked at.
enum class Search { ActiveOnly, IncludeInactive };

/// What a re-parented object keeps.
enum class Keep { World, Local };

/// A node of the scene tree. The world owns every object; hold one as a `Ref<Object>`.
/// A plain pointer or reference is good until the end of the frame.
class Object final : public Tracked {
public:
    std::string name;
    std::string tag;
    Transform transform{*this};

    Object(const Object&) = delete;
    ~Object() override;

    /// An empty, active object at the top of the scene. Components added to it wake at once; to set their fields
    /// first, use `Instantiate`.
    static Object& Create(std::string name);
    /// An empty object at this one's origin and on its layer, last among its children.
    Object& AddChild(std::string name);
    /// Destroys the object and all under it at the end of the frame. May be asked for twice.
    void Destroy();
    void DestroyChildren();
    bool IsBeingDestroyed() const;

    /// From 0 to 31.
    int Layer() const { return layer; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    bool ActiveSelf() const { return activeSelf; }
    /// Active itself, under active parents, and no longer being built.
    bool ActiveInTree() const { return activeInTree; }
    void SetActive(bool active);

    /// Moves the object to the top of the tree, where it outlives scene loads.
    void MakePersistent();
    bool IsPersistent() const;

    Object* Parent() const { return parent; }
    /// Null means the top of the scene. The object becomes the last child.
    void SetParent(Object* parent, Keep keep = Keep::World);
    /// Copy the list before a loop that adds, moves or reorders children.
    const std::vector<Object*>& Children() const { return children; }
    int ChildCount() const { return int(children.size()); }
    Object& Child(int index) const { return *children.at(index); }
    /// The first descendant of that name, depth first, active or not.
    Object* Find(std::string_view name) const;
    /// True for the object itself too.
    bool IsUnder(const Object& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// The names from the root down, joined by "/".
    std::string Path() const;

    /// Attaches a new component, which wakes at once if the object is active in the tree.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        attachingTo = this;
        T* component = new T(std::forward<Args>(args)...);
        Attach(component);
        return *component;
    }
    const std::vector<Component*>& Components() const { return components; }

    /// Lookups match subclasses and interfaces, in the order of attachment and depth first. They give null for none.
    template <class T>
    T* Get() const {
        for (Component* component : components)
            if (T* match = dynamic_cast<T*>(component)) return match;
        return nullptr;
    }
    /// For a component that the template is known to have; throws without one.
    template <class T>
    T& Require() const {
        return *Ref<T>(Get<T>());
    }
    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !parent ? match : parent->GetInParents<T>();
    }
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        if (T* match = Get<T>()) return match;
        for (Object* child : children)
            if (T* match = child->IsSearched(search) ? child->GetInChildren<T>(search) : nullptr) return match;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> matches;
        for (Component* component : components)
            if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
        return matches;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> matches;
        ForEachComponent(search, [&](Component* component) {
            if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
        });
        return matches;
    }
    /// Visits the components of this object and of all under it. `visit` must not change the tree.
    void ForEachComponent(Search search, const std::function<void(Component*)>& visit) const;

private:
    friend class Component;
    friend class ObjectTree;

    explicit Object(std::string name) : name(std::move(name)) {}
    bool IsSearched(Search search) const { return activeSelf || search == Search::IncludeInactive; }
    std::vector<Object*>& Siblings() const;
    void Attach(Component* component);
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void Notify(void (Component::*notice)(), bool wholeSubtree);

    /// The host of the component whose constructor is about to run.
    static inline Object* attachingTo = nullptr;

    Object* parent = nullptr;
    std::vector<Object*> children;
    std::vector<Component*> components;
    int layer = 0;
    bool activeSelf = true;
    bool activeInTree = false;
    /// While it is being built, or taken down.
    bool heldAsleep = false;
    bool persistent = false;
    bool doomed = false;
};

}  // namespace Engine
