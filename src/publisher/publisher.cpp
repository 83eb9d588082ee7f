/*
 * Finds the publisher in the current world, or installs a local one with an empty configuration,
 * and draws random names by length.
 */
#include "publisher/publisher.h"

#include "publisher/local/local_publisher.h"

using namespace Engine;

namespace Gonflo {

Publisher& Publisher::Instance() {
    Publisher* provided = World::Current().Find<Publisher>();
    return provided ? *provided : LocalPublisher::Install(Json::Object());
}

std::string Publisher::RandomName(std::span<const std::string> pool, int minLength, std::optional<int> maxLength,
                                  Random* random) {
    std::vector<std::string_view> fitting;
    for (const std::string& name : pool) {
        const int length = int(name.size());
        // Lengths are in bytes. Without a `maxLength` the name is measured against itself, so the
        // upper bound excludes nothing.
        if (length >= minLength && length <= maxLength.value_or(length)) fitting.push_back(name);
    }
    return fitting.empty() ? std::string() : std::string((random ? *random : Random::Shared()).Pick(fitting));
}

}  // namespace Gonflo
