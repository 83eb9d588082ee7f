#pragma once

#include "engine/core/component.h"

namespace Gonflo {

/// Passes over the level for a video. It hides itself when none is ready.
class SkipLevelRVButton : public Engine::Component {
public:
    void Show() { object.SetActive(true); }
    void Hide() { object.SetActive(false); }

    void DoSkip();

private:
    void OnEnable() override;

    void SkipLevel();
};

}  // namespace Gonflo
