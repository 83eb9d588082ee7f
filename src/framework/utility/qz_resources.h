#pragma once

#include <functional>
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

    /// Makes the templates of the paths that nothing is registered at, from their files. `read` reads one when it is
    /// asked for, and gives an empty template when there is no such file.
    template <class T>
    static void RegisterFiles(std::function<Engine::Template<T>(std::string_view path)> read) {
        Engine::Use<Shelf<T>>().read = std::move(read);
    }

    /// Empty when nothing is registered there and no file of that type lies there.
    template <class T>
    static Engine::Template<T> Load(std::string_view path) {
        const Shelf<T>& shelf = Engine::Use<Shelf<T>>();
        if (const auto found = shelf.templates.find(path); found != shelf.templates.end()) return found->second;
        return shelf.read ? shelf.read(path) : Engine::Template<T>();
    }

private:
    template <class T>
    struct Shelf {
        std::map<std::string, Engine::Template<T>, std::less<>> templates;
        std::function<Engine::Template<T>(std::string_view)> read;
    };
};

}  // namespace Gonflo
