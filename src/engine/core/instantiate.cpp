/*
 * Creates a root asleep, then wakes it in Finish, or destroys it if the build throws before that.
 */
#include "engine/core/instantiate.h"

#include "engine/core/object_tree.h"
#include "engine/core/world.h"

namespace Engine {

Construction::Construction(std::string name, Object* parent)
    : root(Use<ObjectTree>().Create(std::move(name), parent, true)) {}

Construction::~Construction() {
    if (!finished) root.Destroy();
}

void Construction::Finish() {
    finished = true;
    Use<ObjectTree>().Wake(std::array{&root});
}

}  // namespace Engine
