#pragma once

#include "engine/core/world.h"
#include "framework/forward.h"

namespace Talvik::Utility::IdGeneration {

class IdGenerator {
public:
    /// 1, 2, 3 and so on through the run.
    static int GetNewId() { return ++Engine::Use<IdGenerator>().id; }

private:
    int id = 0;
};

}  // namespace Talvik::Utility::IdGeneration
