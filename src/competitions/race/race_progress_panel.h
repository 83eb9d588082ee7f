/*
 * Declares the standings popup and the row it repeats for each contestant. The popup owns the
 * order and looks up the prizes, while a row only displays the contestant and prize it is handed.
 */
#pragma once

#include "competitions/race/race_contestant.h"
#include "engine/core/component.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Theme {
class Counter;
class ProgressBar;
}  // namespace Theme

namespace Gonflo {

class EpisodeRaceManager;

/// One contestant's line of the standings.
class ContestantProgressSliderController : public Engine::Component {
public:
    static ContestantProgressSliderController& Build(Engine::Object& root, bool isPlayer);

    // The prize is ignored for a rank below the podium, where its tile is hidden.
    void Show(const RaceContestant& contestant, int prize);

private:
    Engine::Ref<Engine::Image> medal;
    Engine::Ref<Engine::Label> nameText;
    Engine::Ref<Theme::ProgressBar> bar;
    Engine::Ref<Engine::Image> avatar;
    // Active only at full progress.
    Engine::Ref<Engine::Object> completionCheckMark;
    Engine::Ref<Theme::Counter> prizeTile;
};

/// The standings of the running race, the leader on top.
class RaceProgressPanel : public Engine::Component {
public:
    static RaceProgressPanel& Build(Engine::Object& root, EpisodeRaceManager& race);

    void ShowStandings(int targetLevel, const RaceContestants& contestants);

private:
    // Set in Build and needed by ShowStandings for the prizes.
    Engine::Ref<EpisodeRaceManager> race;
    Engine::Ref<Engine::Label> descriptionText;
    // Indexed like RaceContestants, whatever the order on screen.
    std::array<Engine::Ref<ContestantProgressSliderController>, CONTESTANTS_COUNT> rows;
};

}  // namespace Gonflo
