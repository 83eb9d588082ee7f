#pragma once

#include "engine/core/core.h"
#include "engine/core/json.h"

namespace Gonflo {

class BalloonQZCenter;
class TweenRotationQZ;

/// A board of the pin game: a hub, the wheels that turn about it, and the tube from which balls are shot at it.
class QZPortion : public Engine::Component {
public:
    static constexpr Engine::Vec2 HubAt{0, 1.95f};
    static constexpr Engine::Vec2 PlayerBallPos{0, -3.2f};
    /// From the hub's middle to that of a pin's head, which is where a shot stops.
    static constexpr float PinLength = 2.8f;

    Engine::Ref<BalloonQZCenter> balloonCenter;
    /// New pins go on the first.
    std::vector<Engine::Ref<TweenRotationQZ>> tweenList;
    int nbPlayerBalloons = 5;

    /// Reads the board's "balls" and "wheels", and draws the hub's colour. Throws `JsonError`.
    static QZPortion& Build(Engine::Object& root, const Engine::Json& board);

    /// Fixes a pin to the first wheel, pointing at the tube.
    void AddPin(int number);

private:
    void AddWheel(const Engine::Json& entry);
};

}  // namespace Gonflo
