/*
 * Keeps a fixed pool of markers and lays it along whatever arc it is given. Initialize makes the
 * pool, UpdatePositions moves and turns it, and ShowMarkers alone decides which markers are
 * active.
 */
#include "minigames/trajectory/parabola_viewer.h"

using namespace Engine;

namespace Gonflo {

void ParabolaViewer::Initialize(int resolution, Object* parent) {
    // The end marker is made last and doubles as the sign that the pool exists.
    if (endMarker) return;
    const auto make = [parent](const char* name, const std::function<void(Object&)>& build, float scale) -> Object& {
        return Instantiate(name, parent, [&](Object& root) -> Object& {
            if (build) build(root);
            root.transform.SetLocalScale(scale);
            return root;
        });
    };
    for (int i = 0; i < resolution; ++i) {
        const float scale = Lerp(markerStartScale, markerEndScale, InverseLerp(0, float(resolution - 1), float(i)));
        markers.emplace_back(make("Marker", trajectoryMarkerTemplate, scale));
    }
    endMarker = make("EndMarker", endMarkerTemplate, markerEndScale);
    Show(showAtStart);
}

void ParabolaViewer::Show(bool value) {
    shown = value;
    // Turns on the whole row; the next UpdatePositions trims it to its own count.
    ShowMarkers(markers.size());
}

void ParabolaViewer::ShowMarkers(std::size_t count) {
    for (std::size_t i = 0; i < markers.size(); ++i)
        markers[i]->SetActive(shown && i < count && (i > 0 || showFirstMarker));
    // An empty arc hides the end marker too. The test lets Show run before Initialize.
    if (endMarker) endMarker->SetActive(shown && count > 0);
}

void ParabolaViewer::UpdatePositions(const std::vector<Vec3>& positions) {
    if (!endMarker) throw std::logic_error("You must initialize the trajectory !");
    if (positions.size() > markers.size()) throw std::logic_error("Not the same number of points !! (More ...)");

    ShowMarkers(positions.size());
    // Each marker looks toward the next point. The last has none and reuses the latest direction,
    // and a marker whose next point coincides with its own keeps its old rotation.
    Quat facing;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        Transform& marker = markers[i]->transform;
        marker.SetPosition(positions[i]);
        if (i + 1 == positions.size()) {
            marker.SetRotation(facing);
            endMarker->transform.SetPosition(positions[i]);
        } else if (const Vec3 onward = Normalized(positions[i + 1] - positions[i]); onward != Vec3()) {
            marker.SetRotation(facing = LookRotation(onward));
        }
    }
}

}  // namespace Gonflo
