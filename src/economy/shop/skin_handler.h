#pragma once

#include "engine/core/component.h"

namespace Gonflo {

/// Keeps the mesh renderer of its object dressed in the selected skin.
class SkinHandler : public Engine::Component {
public:
    /// Which of the colour skin's materials; the nearest when there is no such one.
    int matIndex = 0;

private:
    void Awake() override;
    void Dress();
};

}  // namespace Gonflo
