#pragma once

#include "geometry/extrusion/polygon_extrusion.h"

namespace Gonflo {

/// Shows another object's extrusion here too, sharing its mesh. It must wake before the source builds.
class PolygonExtrusionClone : public Engine::Component {
public:
    Engine::Ref<PolygonExtrusion> polygonExtrusionHoleSource;
    std::vector<Engine::Ref<Engine::Object>> goClones;

    /// One child for each that is not null, in place of the children made before.
    void BuildClones(std::span<Engine::MeshRenderer* const> meshFilters);
    void BuildClones(Engine::MeshRenderer* meshFilter) { BuildClones(std::span(&meshFilter, 1)); }
    void EraseClones();

private:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Gonflo
