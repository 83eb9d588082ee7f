#pragma once

#include "competitions/race/race_contestant.h"
#include "engine/core/component.h"

namespace Engine {
class Image;
}

namespace Theme {
class ProgressBar;
}

namespace Gonflo {

class EpisodeRaceManager;

/// The running race in small, at the side of the map: a lane for each contestant. A tap opens the standings.
class RaceMinimapController : public Engine::Component {
public:
    /// `root` is a slot of a side column, and starts hidden.
    static RaceMinimapController& Build(Engine::Object& root, EpisodeRaceManager& race);

    void ShowStandings(const RaceContestants& contestants);

private:
    struct Runner {
        Engine::Ref<Theme::ProgressBar> lane;
        Engine::Ref<Engine::Image> avatar;
        Engine::Ref<Engine::Image> medal;
    };

    std::array<Runner, CONTESTANTS_COUNT> runners;
};

}  // namespace Gonflo
