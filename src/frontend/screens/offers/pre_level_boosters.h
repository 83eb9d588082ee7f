#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math/math.h"

namespace Gonflo {

class RisesClearBeforePlay;

/// Before some levels, the offer to inflate twice as fast in that level for a video. Each level scene has one.
class PreLevelBoosters : public Engine::Component {
public:
    static PreLevelBoosters& Build(Engine::Object& root);

    /// With true, withdraws the offer.
    void OnGameHasStarted(bool started);

private:
    void OnGameManagerStarted();
    /// What the offer keeps clear of, on the screen in pixels: what the room and the canvases show.
    std::vector<Engine::Rect> Taken() const;
    static bool IsOffered();
    void OnClickedX2Inflation();
    void ClaimDoubleInflation();

    Engine::Ref<Engine::Object> container;
    Engine::Ref<RisesClearBeforePlay> rises;
    /// Its own height over the prompt to play, or over the buttons in its place.
    float lift = 0;
};

}  // namespace Gonflo
