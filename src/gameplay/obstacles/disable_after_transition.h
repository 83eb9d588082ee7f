#pragma once

#include "engine/core/core.h"

namespace Gonflo {

/// Takes its object out of the way when the room closes, so that the rising floor crushes no balloon against it.
class DisableAfterTransition : public Engine::Component {
public:
    void Disable();
};

}  // namespace Gonflo
