/*
 * Turns a GUID or a full path into the path that QZResources loads by. FullPath asks the
 * GUIDMapper where needed, and ResourcePath cuts down what FullPath gives; both keep a result that
 * isn't empty.
 */
#include "framework/assets/asset_link.h"

#include <filesystem>

#include "engine/storage/files.h"
#include "framework/assets/guid_mapper.h"
#include "framework/assets/path_utils.h"

namespace Gonflo {

// Members are set in the order of their declaration, so the name is read before the path is moved
// away. "Resources/rooms/first.json" gives the name "first".
AssetLink::AssetLink(std::string path) : name(std::filesystem::path(path).stem()), fullPath(std::move(path)) {}

AssetLink AssetLink::FromGUID(std::string guid) {
    AssetLink link;
    link.assetGUID = std::move(guid);
    return link;
}

const std::string& AssetLink::FullPath() {
    // An unknown GUID leaves the path empty, so the next call looks it up again.
    if (fullPath.empty()) fullPath = GUIDMapper::GUIDToAssetPath(assetGUID).value_or("");
    return fullPath;
}

const std::string& AssetLink::ResourcePath() {
    if (resourcePath.empty()) resourcePath = PathUtils::GetResourcePath(FullPath());
    if (!Engine::Files::StaysInside(resourcePath)) resourcePath.clear();
    return resourcePath;
}

}  // namespace Gonflo
