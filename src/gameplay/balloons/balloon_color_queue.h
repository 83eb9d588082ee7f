#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/render/material.h"

namespace Gonflo {

/// The materials of the coming balloons, drawn at random from those of the player's skin.
class BalloonColorQueue {
public:
    static constexpr std::size_t Size = 3;

    /// After every refill.
    Engine::Event<> OnUpdated;

    /// Starts over with this set. Throws when it is empty.
    void Set(std::vector<Engine::MaterialPtr> materials);
    /// Takes the first out.
    Engine::MaterialPtr NextMaterial();
    const std::vector<Engine::MaterialPtr>& Materials() const { return queue; }

private:
    void Refill();

    std::vector<Engine::MaterialPtr> queue;
    std::vector<Engine::MaterialPtr> data;
};

}  // namespace Gonflo
