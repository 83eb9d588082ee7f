#pragma once

#include "minigames/base/mini_game_level.h"

namespace Gonflo {

class BalloonBallsInCups;
class BallsInCupsPortion;
class ColorCup;

/// A drag tips all the scoops at once. Pour every ball into the cup of its colour.
class MiniGameBallsInCups : public MiniGameLevel {
public:
    /// The most of a frame's drag that counts, in pixels, and the degrees that each of them asks for.
    static constexpr float MaxRotationSpeed = 30;
    static constexpr float DegreesPerPixel = 2;

    const BallsInCupsPortion& GetCurrentPortion() const { return *portion; }

    /// Lets the balls fall, as the first touch does.
    void OnClickStart();
    void OnBallInCupCollision(BalloonBallsInCups& balloon, ColorCup& colorCup);

private:
    void Build() override;
    void FixedUpdate() override;
    void OnFingerLanded(const Engine::Gesture&) override;
    void OnFingerDown(const Engine::Gesture& gesture) override;
    void OnRevived() override;

    void WinIfAllAreHome();
    /// Whether it lies still where no scoop can move it, as on the rims of two cups.
    bool IsStranded(const BalloonBallsInCups& ball) const;

    Engine::Ref<BallsInCupsPortion> portion;
    bool firstTouch = false;
    float strandedSeconds = 0;
};

}  // namespace Gonflo
