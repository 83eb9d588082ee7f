#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/math/color.h"
#include "frontend/forward.h"

namespace Gonflo {

/// A star on a progress bar, which shows until the progress passes its mark.
class StarFillIconParent : public Engine::Component {
public:
    Engine::Ref<Engine::Image> star;

    /// With `losesStars` the star falls off for good; without, it follows the progress both ways.
    void Init(float mark, bool losesStars);
    void Check(float progression);
    bool IsEnabled() const;

private:
    struct Rest {
        Engine::Vec3 position;
        Engine::Color color;
    };

    float value = 0;
    bool weLoseStars = false;
    bool alreadyAnim = false;
    std::optional<Rest> rest;
};

}  // namespace Gonflo
