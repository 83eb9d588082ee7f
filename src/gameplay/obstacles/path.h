#pragma once

#include <vector>

#include "engine/core/core.h"

namespace Gonflo {

class BezierCurve;
class PathObject;

/// Steers bodies along a curve by their velocity, so that they still push and are blocked: round a closed curve, back
/// and forth along an open one.
class PathBase : public Engine::Component {
public:
    /// Found on the same object when not set.
    Engine::Ref<BezierCurve> bezierCurve;
    /// In world units a second; negative runs against the curve.
    float speed = 1;

    /// Samples the curve where it now stands, and puts the active objects on it.
    void InitPath();

protected:
    void Steer(PathObject& steered);

private:
    virtual std::vector<Engine::Ref<PathObject>> Objects() const = 0;

    void Awake() override;
};

/// Any number of objects, which all turn round together.
class Path : public PathBase {
public:
    std::vector<Engine::Ref<PathObject>> pathObjects;

private:
    std::vector<Engine::Ref<PathObject>> Objects() const override { return pathObjects; }
    void FixedUpdate() override;
};

/// One object, which also turns round when it is blocked.
class Path2 : public PathBase {
public:
    Engine::Ref<PathObject> pathObject;
    /// The seconds without moving after which it turns.
    float resetTimer = 0.5f;
    /// The longest step that counts as not moving.
    float minDistanceCheck = 0.01f;

private:
    std::vector<Engine::Ref<PathObject>> Objects() const override { return {pathObject}; }
    void FixedUpdate() override;

    Engine::Vec3 lastPos;
    /// Negative while it moves.
    float resetTimeStart = -1;
};

}  // namespace Gonflo
