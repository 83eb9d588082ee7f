#pragma once

#include "engine/core/component.h"

namespace Gonflo {

class GenericBoosterConfig;

/// Introduces a booster on the level at which it becomes available, before play starts. Collecting it closes the popup.
class BoosterUnlockPopup : public Engine::Component {
public:
    static BoosterUnlockPopup& Build(Engine::Object& root);

private:
    void TryToShow();
    void ShowUnlock(GenericBoosterConfig& config);
    void OnCollectClicked(GenericBoosterConfig& config);
};

}  // namespace Gonflo
