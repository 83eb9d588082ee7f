#pragma once

#include <functional>

#include "engine/core/core.h"

namespace Gonflo {

/// Lays out a piece whose builders build only when asked (rows of meshes, sown copies) once its room is awake, as the
/// room is first seen.
class LaidOutAtStart : public Engine::Component {
public:
    std::function<void()> layOut;

private:
    void Start() override {
        if (layOut) layOut();
    }
};

}  // namespace Gonflo
