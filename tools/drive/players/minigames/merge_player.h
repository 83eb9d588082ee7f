#pragma once

#include "drive/players/level_player.h"

namespace Gonflo {
class Balloon;
class MiniGameMerge;
}  // namespace Gonflo

namespace Drive {

/// Grows a twin against the most valuable balloon that has room for one.
class MergePlayer : public LevelPlayer {
public:
    MergePlayer(Driver& driver, Gonflo::MiniGameMerge&);

    void Act() override;

private:
    void AwaitMerges();
    /// Where a balloon of that one's colour would touch it and nothing else, as near to the next colour as can be.
    static std::optional<Spot> SpotForTwin(const Gonflo::Balloon& balloon);
    bool AwaitSafety(const Spot& spot);
};

}  // namespace Drive
