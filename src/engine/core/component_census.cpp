/*
 * Tallies by the type an object really has, which typeid reads through the base reference.
 */
#include "engine/core/component_census.h"

#include "engine/core/component.h"

namespace Engine {

void ComponentCensus::Count(const Component& component) {
    ++counts[typeid(component)];
}

}  // namespace Engine
