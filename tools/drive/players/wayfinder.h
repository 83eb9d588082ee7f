#pragma once

#include <map>
#include <string>

namespace Drive {

class Driver;

/// Gets past popups, end screens and the map as a player in a hurry does: by the most modest button, and by the others
/// once that has led nowhere.
class Wayfinder {
public:
    explicit Wayfinder(Driver& driver) : driver(driver) {}

    /// Spends a moment on what lies over the level, if anything does.
    bool ClearTheWay();
    /// Goes on until a level or mini-game can be played. False when some minutes of trying lead to none.
    bool ReachLevel();

private:
    /// A button that is not known to lead on is tried only after a long wait.
    void TapWayOn();

    Driver& driver;
    std::map<std::string, int> taps;
    int idleGlances = 0;
};

}  // namespace Drive
