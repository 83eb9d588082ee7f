#pragma once

#include <typeindex>
#include <unordered_map>

namespace Engine {

class Component;

/// How many components of each type have woken in the run, counted by the type that each was made as. One that is
/// built and never wakes is not counted. It is a service of the world, so that each run counts its own.
class ComponentCensus {
public:
    void Count(const Component& component);
    const std::unordered_map<std::type_index, int>& Counts() const { return counts; }

private:
    std::unordered_map<std::type_index, int> counts;
};

}  // namespace Engine
