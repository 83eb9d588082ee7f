#pragma once

#include "engine/core/core.h"
#include "engine/core/json.h"
#include "gameplay/balloons/balloon_info.h"

namespace Gonflo {

class RedCup;
class Traj_Player;

/// A board of the peg game: the launcher with its preview, the places of the pegs, and the cup over the thorns.
class PegBouncePortion : public Engine::Component {
public:
    static constexpr Engine::Vec2 LauncherAt{0, 5.3f};

    std::vector<BalloonInfo> balloonList;
    /// The launcher, which shoots along its up direction.
    Engine::Ref<Engine::Object> playerBallPos;
    /// May be null.
    Engine::Ref<RedCup> redCup;

    /// Reads the board's "pegs" and "cup". Throws `JsonError`.
    static PegBouncePortion& Build(Engine::Object& root, const Engine::Json& board);

    /// Traces a shot of that speed from the launcher as it now points, up to the first peg or the room's edge.
    void ShowTrajectory(float speed);
    void HideTrajectory();

private:
    void ReadPegs(const Engine::Json& picture);
    void AddLauncher();
    void FadeTrajectory(float alpha, float seconds);

    Engine::Ref<Traj_Player> trajectory;
    bool showsTrajectory = false;
};

}  // namespace Gonflo
