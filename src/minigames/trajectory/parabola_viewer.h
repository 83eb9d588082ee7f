#pragma once

#include <functional>

#include "engine/core/core.h"

namespace Gonflo {

/// Shows an arc as a row of markers, with another where it lands.
class ParabolaViewer : public Engine::Component {
public:
    std::function<void(Engine::Object&)> trajectoryMarkerTemplate;
    std::function<void(Engine::Object&)> endMarkerTemplate;
    float markerStartScale = 1;
    float markerEndScale = 1;
    bool showAtStart = true;
    bool showFirstMarker = false;

    /// Makes the markers, the first time only.
    void Initialize(int resolution, Engine::Object* parent);
    void Show(bool value);
    /// Throws before `Initialize`, and for more positions than there are markers.
    void UpdatePositions(const std::vector<Engine::Vec3>& positions);

private:
    void ShowMarkers(std::size_t count);

    std::vector<Engine::Ref<Engine::Object>> markers;
    Engine::Ref<Engine::Object> endMarker;
    bool shown = false;
};

}  // namespace Gonflo
