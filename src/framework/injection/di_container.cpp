/*
 * Files each registered object under every type it offers and answers lookups by exact type and
 * id. Entries hold bare addresses, so a registration must be taken back before its object dies.
 * Get and GetAll throw when nothing matches, while Find returns null. Injection runs through an
 * Injector that calls back into these lookups, and a missing service surfaces there as an
 * exception.
 */
#include "framework/injection/di_container.h"

#include <algorithm>
#include <map>

#include "engine/core/component.h"
#include "framework/utility/game_log.h"
#include "framework/utility/type_name.h"

namespace Talvik::InjectionFramework {

using Framework::GameLog;
using Framework::ShortName;

namespace {

[[noreturn]] void FailMissing(const std::string& what) {
    throw MissingBindingException(GameLog::GetTagText(InjectionLogTag) + what + " not found in DiContainer");
}

}  // namespace

DiContainer::DiContainer() {
    RegisterInstance({*this, {}});
}

void DiContainer::RegisterInstance(const ContainerRegistry& registry) {
    // All types are checked before the first is filed, so a taken id leaves no half-made
    // registration. Without an id there is no check: such entries pile up, and Get returns the
    // earliest.
    for (const auto& facet : registry.facets)
        if (registry.HasId() && Find(facet.type, registry.id))
            throw std::invalid_argument(fmt::format("The id {} is taken for {}", registry.id, ShortName(facet.type)));
    for (const auto& facet : registry.facets)
        entries[facet.type].push_back({facet.object, registry.id, registry.facets.front()});
}

void DiContainer::UnregisterInstance(const ContainerRegistry& registry) {
    for (const auto& facet : registry.facets) {
        std::vector<Entry>& filed = entries[facet.type];
        // An id is unique within a type and is enough to find the entry. Entries without one are
        // told apart by address, compared per facet because an interface can sit at another
        // address than the object.
        const auto match = std::ranges::find_if(filed, [&](const Entry& entry) {
            return entry.id == registry.id && (registry.HasId() || entry.object == facet.object);
        });
        if (match != filed.end()) filed.erase(match);
    }
}

std::vector<std::type_index> DiContainer::GetAllInstances() const {
    // Keyed by the concrete address, so an object filed under a class and two interfaces counts
    // once. The result follows the addresses, not the order of registration.
    std::map<void*, std::type_index> distinct;
    for (const auto& [type, filed] : entries)
        for (const Entry& entry : filed) distinct.emplace(entry.concrete.object, entry.concrete.type);
    std::vector<std::type_index> types;
    for (const auto& [object, type] : distinct) types.push_back(type);
    return types;
}

void DiContainer::Inject(Injectable& target) const {
    Injector injector(*this);
    try {
        target.Inject(injector);
    } catch (const MissingBindingException&) {
        GameLog::LogError(InjectionLogTag, "Injection error in " + ShortName(typeid(target)));
        throw;
    }
}

void DiContainer::InjectAllComponentsOn(const Engine::Object& root) const {
    for (Injectable* target : root.GetAllInChildren<Injectable>(Engine::Search::IncludeInactive)) Inject(*target);
}

const std::vector<DiContainer::Entry>& DiContainer::EntriesOf(std::type_index type) const {
    // Gives unknown types an empty list to refer to, so a lookup adds no key to the map.
    static const std::vector<Entry> none;
    const auto found = entries.find(type);
    return found == entries.end() ? none : found->second;
}

void* DiContainer::Find(std::type_index type, std::string_view id) const {
    for (const Entry& entry : EntriesOf(type))
        if (entry.id == id) return entry.object;
    return nullptr;
}

void* DiContainer::Get(std::type_index type, std::string_view id) const {
    if (void* object = Find(type, id)) return object;
    // The id appears in the message only if the type has entries with ids; otherwise the type
    // itself is what is missing.
    const bool hasIds = std::ranges::any_of(EntriesOf(type), [](const Entry& entry) { return !entry.id.empty(); });
    FailMissing(!id.empty() && hasIds ? fmt::format("{} with id:{}", ShortName(type), id) : ShortName(type));
}

std::vector<void*> DiContainer::GetAll(std::type_index type) const {
    std::vector<void*> all;
    for (const bool withId : {false, true})
        for (const Entry& entry : EntriesOf(type))
            if (entry.id.empty() != withId) all.push_back(entry.object);
    if (all.empty()) FailMissing(ShortName(type));
    return all;
}

void DiContainer::RegisterAndInject(const ContainerRegistry& registry) {
    // Registered first, so that the object can already be found while its own fields are being
    // filled.
    RegisterInstance(registry);
    if (registry.injectable) Inject(*registry.injectable);
}

}  // namespace Talvik::InjectionFramework
