#pragma once

#include "engine/core/core.h"
#include "engine/core/json.h"

namespace Engine {
class LineRenderer;
}

namespace Gonflo {

class BezierCurve;

/// A board of the chain game: the track from its burrow to its hole, and the launcher under it.
class ChainLoopPortion : public Engine::Component {
public:
    Engine::Ref<BezierCurve> path;
    /// The launcher, which shoots along its up.
    Engine::Ref<Engine::Object> playerBallPos;

    /// `track` is a curve, as in a room file.
    static ChainLoopPortion& Build(Engine::Object& root, const Engine::Json& track);

    /// The track's ends stand for whatever lies beyond them.
    Engine::Vec2 PointAt(float distance) const;
    /// Whether `point` is nearer to the track's start than the ball at `distance`.
    bool IsBehind(Engine::Vec2 point, float distance) const;
    /// Shows the aiming ray, which reaches as far as `finger`.
    void ShowRay(Engine::Vec2 finger);
    void HideRay();

private:
    void AddTrack(const Engine::Json& track);
    void AddLauncher();

    Engine::Ref<Engine::LineRenderer> raySprite;
};

}  // namespace Gonflo
