#pragma once

#include "engine/core/component.h"

namespace Engine {
class Label;
class RectTransform;
}  // namespace Engine

namespace Gonflo {

class GenericBoosterConfig;

/// Introduces a booster on the level at which it becomes available, before play starts. Collecting it closes the popup
/// and starts play.
class BoosterUnlockPopup : public Engine::Component {
public:
    static BoosterUnlockPopup& Build(Engine::Object& root);

private:
    void TryToShow();
    void ShowUnlock(GenericBoosterConfig& config);
    void OnCollectClicked(GenericBoosterConfig& config);
    /// Lays the card out `more` taller than its own height, as a tall screen lets it be.
    static void Arrange(Engine::RectTransform& card, Engine::RectTransform& icon, Engine::Label& name,
                        Engine::Label& desc, float more);
};

}  // namespace Gonflo
