#pragma once

#include "engine/core/instantiate.h"
#include "geometry/along/spline.h"

namespace Gonflo {

/// Scatters copies of a template along the spline on or above its object. It sows only when asked.
/// Each "range" adds a random extra of up to that much.
class TemplateAlongSpline : public Engine::Component {
public:
    Engine::Template<Engine::Object> sownTemplate;
    float scale = 1;
    float scaleRange = 0;
    float spacing = 1;
    float spacingRange = 0;
    /// Sideways. The extra goes the same way.
    float offset = 0;
    float offsetRange = 0;
    bool isRandomYaw = false;
    /// Sowing reseeds the shared generator with it.
    int randomSeed = 0;

    /// Holds the copies.
    Engine::Ref<Engine::Object> generated;
    /// Whether the spline has changed under them.
    bool toUpdate = true;

    /// Replaces the copies.
    void Sow();
    void DestroyAll();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Place(Engine::Transform& copy, const SourceMesh::Section& sample) const;

    Engine::Ref<Spline> spline;
};

}  // namespace Gonflo
