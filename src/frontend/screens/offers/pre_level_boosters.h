#pragma once

#include "engine/core/component.h"

namespace Gonflo {

/// Before some levels, the offer to inflate twice as fast in that level for a video. Each level scene has one.
class PreLevelBoosters : public Engine::Component {
public:
    static PreLevelBoosters& Build(Engine::Object& root);

    /// With true, withdraws the offer.
    void OnGameHasStarted(bool started);

private:
    void OnGameManagerStarted();
    static bool IsOffered();
    void OnClickedX2Inflation();
    void ClaimDoubleInflation();

    Engine::Ref<Engine::Object> container;
};

}  // namespace Gonflo
