#pragma once

#include "engine/core/component.h"

namespace Gonflo {

/// Put on a room's root to change how balloons behave in it. A room without one plays by these defaults.
class BalloonRules : public Engine::Component {
public:
    struct Settings {
        /// Balloons take their colour from their size, and two of one colour that touch become one.
        bool merge = false;
        /// Outside the normal mode, running out of moves loses the game only where this is set.
        bool checkLastBalloon = false;
        /// Heeded in the mini-game mode only.
        bool payCoins = true;
    };

    Settings settings;

    explicit BalloonRules(Settings settings) : settings(settings) {}

    static Settings OfCurrentRoom();
};

}  // namespace Gonflo
