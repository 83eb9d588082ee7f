#pragma once

#include <string>
#include <typeindex>
#include <unordered_set>

#include "engine/core/json.h"

namespace Drive {

/// The number of components of each type that the run has made, by the types' full names.
Engine::Json DescribeComponents();

/// Keeps the file named by the environment variable `GONFLO_COMPONENT_LOG` up to date with the types of component that
/// the run has made: each new type adds its full name as a line. Runs that share the file add to it, so that it
/// gathers what a whole set of runs has made; a run that is killed has written all but its last command's.
class CensusLog {
public:
    static constexpr const char* Variable = "GONFLO_COMPONENT_LOG";

    CensusLog();
    /// Appends the types made since the last call. Without the variable it does nothing.
    void Flush();

private:
    std::string path;
    std::unordered_set<std::type_index> written;
};

}  // namespace Drive
