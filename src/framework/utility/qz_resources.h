#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/instantiate.h"
#include "engine/core/world.h"

namespace Gonflo {

/// The templates that are looked up by path. Each kind of main component has paths of its own, so register a template
/// under the type that its users ask for.
class QZResources {
public:
    template <class T>
    static void Register(std::string path, std::type_identity_t<Engine::Template<T>> build) {
        Engine::Use<Shelf<T>>().templates.insert_or_assign(std::move(path), std::move(build));
    }

    /// Empty when nothing is registered there.
    template <class T>
    static Engine::Template<T> Load(std::string_view path) {
        const auto& templates = Engine::Use<Shelf<T>>().templates;
        const auto found = templates.find(path);
        return found == templates.end() ? Engine::Template<T>() : found->second;
    }

private:
    template <class T>
    struct Shelf {
        std::map<std::string, Engine::Template<T>, std::less<>> templates;
    };
};

}  // namespace Gonflo
