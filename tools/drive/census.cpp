/*
 * Reports which component types a run has made, as a JSON answer or as lines added to a log file.
 * `written` remembers the types already handled, so that a later Flush adds only new ones.
 */
#include "drive/census.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/core/component_census.h"
#include "engine/core/world.h"
#include "framework/utility/type_name.h"

using namespace Engine;

namespace Drive {

Json DescribeComponents() {
    Json counts = Json::Object();
    for (const auto& [type, count] : Use<ComponentCensus>().Counts()) counts.Set(Framework::FullName(type), count);
    return counts;
}

CensusLog::CensusLog() {
    if (const char* file = std::getenv(Variable)) path = file;
}

void CensusLog::Flush() {
    const auto& counts = Use<ComponentCensus>().Counts();
    // `written` holds only types that the census has listed, so equal sizes mean that nothing is
    // new, as long as the census drops none.
    if (path.empty() || counts.size() == written.size()) return;

    std::string lines;
    for (const auto& [type, count] : counts)
        if (written.insert(type).second) lines += Framework::FullName(type) + '\n';
    // One write in append mode, so that lines of runs that share the file never mix.
    const int file = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    // Serve calls Flush outside Execute, so this ends the run instead of becoming an answer.
    if (file < 0) throw std::runtime_error(fmt::format("{} names {}, which cannot be written", Variable, path));
    const bool whole = write(file, lines.data(), lines.size()) == ssize_t(lines.size());
    close(file);
    if (!whole) throw std::runtime_error(fmt::format("could not write all of {}", path));
}

}  // namespace Drive
