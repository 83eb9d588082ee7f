#pragma once

#include "engine/core/core.h"
#include "engine/core/json.h"

namespace Gonflo {

/// A scoop of the cup game: a shallow dish on a pivot, with an arm rising from each end. It spills a ball once an arm
/// is tipped below the level.
class ShapeBallsInCups : public Engine::Component {
public:
    /// How steeply each arm rises before any turn, in degrees.
    float leftSlope = 25;
    float rightSlope = 25;

    /// From an entry of a board's "scoops". Throws `JsonError`.
    static ShapeBallsInCups& Build(Engine::Object& root, const Engine::Json& entry);

    /// Counter-clockwise, and counting on past a full turn.
    float Rotation() const { return rotation; }
    /// Whether some turn would bring an arm against a ball there.
    bool Reaches(Engine::Vec2 ball) const;

    /// Aims for that many degrees from where it is now.
    void RotateShape(float angle) { newRotation = rotation + angle; }
    /// Covers a fixed step's share of the way there.
    void Turn();
    void Reset();

private:
    /// From the pivot to the farther tip.
    float radius = 0;
    float rotation = 0;
    float newRotation = 0;
};

}  // namespace Gonflo
