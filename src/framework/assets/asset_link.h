#pragma once

#include <any>
#include <string>

#include "framework/injection/injectable.h"
#include "framework/utility/qz_resources.h"

namespace Gonflo {

/// Names a template of `QZResources` by a GUID or a path, and fetches it only when it is needed.
class AssetLink : public Framework::IDisposable {
public:
    std::string name;
    std::string assetGUID;

    AssetLink() = default;
    /// From a full path, such as "Resources/rooms/first.json".
    explicit AssetLink(std::string path);
    static AssetLink FromGUID(std::string guid);

    /// Empty for an unknown GUID.
    const std::string& FullPath();
    /// The path under "Resources/", without its extension. Empty when it lies elsewhere or would climb out of there.
    const std::string& ResourcePath();
    bool IsResource() { return !ResourcePath().empty(); }
    bool IsLoaded() const { return loadedAsset.has_value(); }

    template <class T>
    void Load() {
        if (IsLoaded() || !IsResource()) return;
        if (Engine::Template<T> asset = QZResources::Load<T>(ResourcePath())) loadedAsset = std::move(asset);
    }

    /// Empty when there is no such template, or it was loaded as another type.
    template <class T>
    Engine::Template<T> GetAsset() {
        Load<T>();
        const auto* asset = std::any_cast<Engine::Template<T>>(&loadedAsset);
        return asset ? *asset : nullptr;
    }

    template <class T>
    operator Engine::Template<T>() {
        return GetAsset<T>();
    }

    /// A new copy at the top of the scene, or null.
    template <class T>
    T* GetInstance() {
        const Engine::Template<T> asset = GetAsset<T>();
        return asset ? &Engine::Instantiate(name, nullptr, asset) : nullptr;
    }

    void Unload() { loadedAsset.reset(); }
    void Dispose() override { Unload(); }

private:
    std::string fullPath;
    std::string resourcePath;
    std::any loadedAsset;
};

}  // namespace Gonflo
