#pragma once

#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math/math.h"

namespace Gonflo {

/// Before some levels, the offer to inflate twice as fast in that level for a video. Each level scene has one.
class PreLevelBoosters : public Engine::Component {
public:
    static PreLevelBoosters& Build(Engine::Object& root);

    /// With true, withdraws the offer.
    void OnGameHasStarted(bool started);

private:
    void OnGameManagerStarted();
    void LateUpdate() override;
    /// What the offer keeps clear of, on the screen in pixels: what the room and the canvases show.
    std::vector<Engine::Rect> Taken() const;
    /// At the lowest height from its own up at which it lies over none of `taken`; at its own where there is none.
    void PlaceClearOf(std::span<const Engine::Rect> taken);
    static bool IsOffered();
    void OnClickedX2Inflation();
    void ClaimDoubleInflation();

    Engine::Ref<Engine::Object> container;
    /// Its own height over the prompt to play, or over the buttons in its place.
    float lift = 0;
    /// Since it last looked at what lies under it; it looks at once when the camera comes to rest.
    float sinceLook = INFINITY;
};

}  // namespace Gonflo
