/*
 * Reads the table into plain structs in file order, refusing unexpected keys and empty lists, so
 * that users of the collection can index it without checking for emptiness.
 */
#include "progression/dioramas/diorama_collection.h"

#include "engine/core/json.h"
#include "engine/storage/resources.h"

using namespace Engine;

namespace Gonflo {

DioramaCollection DioramaCollection::Load() {
    const Json list = Resources::LoadJson("tables/dioramas.json");
    DioramaCollection collection;
    for (const Json& entry : list.Items()) {
        entry.AllowOnly({"name", "displayName", "parts"});
        DioramaDefinition diorama{entry["name"].As<std::string>(), entry["displayName"].As<std::string>(), {}};
        for (const Json& part : entry["parts"].Items()) {
            part.AllowOnly({"sprite", "at"});
            diorama.spritesList.push_back({part["sprite"].As<std::string>(), part["at"].As<Vec2>()});
        }
        if (diorama.spritesList.empty()) entry.Fail("a diorama needs at least one part");
        collection.dioramas.push_back(std::move(diorama));
    }
    // DioramaManager shows at most index count - 1, which would be -1 for an empty list.
    if (collection.dioramas.empty()) list.Fail("there must be at least one diorama");
    return collection;
}

}  // namespace Gonflo
