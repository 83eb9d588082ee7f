#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "geometry/along/source_mesh.h"
#include "geometry/curves/bezier.h"

namespace Gonflo {

/// An open chain of cubic curves that can be edited while it is in use, in its object's space.
class Spline : public Engine::Component {
public:
    struct Node {
        Engine::Vec3 position;
        /// Where the handle that leaves the node lies; the arriving one mirrors it.
        Engine::Vec3 direction;
        Engine::Vec2 scale{1};
    };

    Engine::Event<> changed;

    const std::vector<Node>& Nodes() const { return nodes; }
    void SetNodes(std::vector<Node> newNodes);
    float Length() const { return length; }
    /// Looks along the spline. Its up starts towards the sky and is carried on without twist. The distance is clamped.
    SourceMesh::Section GetSampleAtDistance(float distance) const;

private:
    std::vector<Node> nodes;
    std::vector<Bezier> curves;
    /// The orientations at even steps of each curve's parameter.
    std::vector<Engine::Quat> frames;
    float length = 0;
};

}  // namespace Gonflo
