#pragma once

#include "engine/core/core.h"

namespace Gonflo {

class Box;

/// The boxes under its object, which shake one another loose, nearest first.
class Pile : public Engine::Component {
public:
    /// The seconds between two boxes of a chain.
    float propagationSpeed = 0.1f;

    /// Starts a chain at the idle box nearest to `from`.
    void Activate(const Box& from);
    /// Lets all of them go at once.
    void Fall();

private:
    void Awake() override;
    void ActivateBox(Box& box);
};

}  // namespace Gonflo
