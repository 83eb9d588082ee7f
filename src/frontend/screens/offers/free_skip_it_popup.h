#pragma once

#include <functional>

#include "engine/core/component.h"
#include "framework/utility/singleton_mb.h"

namespace Engine {
class CanvasGroup;
}

namespace Theme {
class ChunkyButton;
}

namespace Gonflo {

/// Gives a player who comes back with no skip ticket a few for nothing, once. It lasts for the run.
class FreeSkipItPopup : public Engine::Component {
public:
    static constexpr const char* FREE_SKIP_OPENED = "FREE_SKIP_OPENED";

    static FreeSkipItPopup& Build(Engine::Object& root);

private:
    void Start() override;
    void Show(int amount);
    void HandleClick(int amount);
    void Hide();

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Theme::ChunkyButton> claimButton;
    bool isClaimed = false;
};

/// The ticket that is torn in two when one is spent. It lasts for the run.
class AnimatedFreeSkipItTicket : public Framework::SingletonMB<AnimatedFreeSkipItTicket> {
public:
    static AnimatedFreeSkipItTicket& Build(Engine::Object& root);

    /// No touch gets through until `onComplete` has been called.
    void TriggerAnimation(const Engine::Tracked& owner, std::function<void()> onComplete);
};

}  // namespace Gonflo
