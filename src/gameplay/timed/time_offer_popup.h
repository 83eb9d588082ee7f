#pragma once

#include "framework/components/universal_background.h"

namespace Theme {
class ChunkyButton;
}

namespace Gonflo {

class SkipItComponent;
class TimeLevelCounter;

/// Offers more time when it has run out, for coins, a video or a ticket. Refusing restarts the level.
class TimeOfferPopup : public UniversalBackground {
public:
    static TimeOfferPopup& Build(Engine::Object& root, TimeLevelCounter& counter);

    /// While it is open already, this only brings its buttons up to date with the coin balance.
    void Open();
    /// Its buttons stop answering at once, so that a second tap during the fade is not paid for.
    void Close(Callback onHidden = {});

private:
    void PrepareButtonsWithTest();
    void HandleCoinsButtonClick();
    void HandleRestartLevel();
    void GiveReward();

    Engine::Ref<TimeLevelCounter> timeCounter;
    Engine::Ref<Engine::Object> card;
    Engine::Ref<Theme::ChunkyButton> coinsButton;
    Engine::Ref<SkipItComponent> addTimeButton;
    bool isOpen = false;
};

}  // namespace Gonflo
