#pragma once

#include "framework/events/delegate_event.h"
#include "framework/utility/so_singleton.h"

namespace Gonflo {

/// The level that the player is on, from 1.
class CurrentLevel : public Framework::SOSingleton<CurrentLevel> {
public:
    /// A saved level above this is read as this: the map has a node for every level won.
    static constexpr int HighestSaved = 9999;

    /// The new level, when it changes.
    Framework::QZGameEventT<int> onChangeCurrentLevel;

    static int Get();
    /// Does not flush. A number below 1 is announced as it is, and reads as 1.
    static void Set(int level);
    /// Saves the level that a relaunch starts on, while this run stays on its own until `Set`. Does not flush.
    static void SaveAhead(int level);
    /// The next launch starts from level 1; this run keeps its level.
    static void DOReset();

    void INIT() override;

private:
    int level = 1;
};

}  // namespace Gonflo
