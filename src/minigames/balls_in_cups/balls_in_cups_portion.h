#pragma once

#include "engine/core/core.h"
#include "engine/core/json.h"

namespace Gonflo {

class BalloonBallsInCups;
class ColorCup;
class MiniGameBallsInCups;
class ShapeBallsInCups;

/// A board of the cup game: balls at the top, scoops under them, and cups among the thorns on the floor.
class BallsInCupsPortion : public Engine::Component {
public:
    std::vector<Engine::Ref<BalloonBallsInCups>> balloonList;
    std::vector<Engine::Ref<ShapeBallsInCups>> shapeList;
    std::vector<Engine::Ref<ColorCup>> cupList;

    /// Reads the board's "balls", "scoops" and "cups". Throws `JsonError`.
    static BallsInCupsPortion& Build(Engine::Object& root, MiniGameBallsInCups& game, const Engine::Json& board);

    /// The scoop that can move this ball from where it is, or null.
    const ShapeBallsInCups* ShapeAt(const BalloonBallsInCups& ball) const;
};

}  // namespace Gonflo
