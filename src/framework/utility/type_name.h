#pragma once

#include <string>
#include <typeindex>

namespace Framework {

/// As written in the source, with its namespaces.
std::string FullName(std::type_index type);
/// Without namespaces and template arguments.
std::string ShortName(std::type_index type);

}  // namespace Framework
