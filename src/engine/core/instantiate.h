#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"

namespace Engine {

/// A template dresses an empty object: it adds components and children, sets their fields, wires their events, and
/// returns the main component. By convention it is `static T& T::Build(Object& root)`.
/// Inside another template, call it on a child: `Balloon::Build(root.AddChild("Balloon"))`.
template <class T>
using Template = std::function<T&(Object&)>;

/// Holds a new object asleep while it is built. `Instantiate` is the usual way to use it.
class Construction {
public:
    Construction(std::string name, Object* parent);
    Construction(const Construction&) = delete;
    /// Discards an object that was never finished.
    ~Construction();

    Object& Root() const { return root; }
    /// Wakes what is active.
    void Finish();

private:
    Object& root;
    bool finished = false;
};

/// Builds a template under `parent` (null: at the top of the scene) and wakes it. Returns what `build` returns.
template <class Build>
decltype(auto) Instantiate(std::string name, Object* parent, Build&& build) {
    Construction construction(std::move(name), parent);
    if constexpr (std::is_void_v<std::invoke_result_t<Build, Object&>>) {
        build(construction.Root());
        construction.Finish();
    } else {
        decltype(auto) built = build(construction.Root());
        construction.Finish();
        return built;
    }
}

}  // namespace Engine
