#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "frontend/forward.h"

namespace Gonflo {

class DateTimePrefs;
class PopupCard;

/// Base of one way of earning a period without ads, with the card that offers it.
class NoAdsRewardController : public Engine::Component {
public:
    void DisplayPopup();
    /// Once no other popup is open. Asking again meanwhile shows it only once.
    void DisplayPopupInTurn();
    bool IsPopupDisplayed() const;
    /// The time left in the period, or else the length of the one on offer.
    virtual std::string GetRemainingTxt() const;

protected:
    /// All but the bottom of the card, which is left for the way's own control.
    Engine::Object& BuildCard(std::string_view description);
    /// The share of the period that is left.
    virtual float SliderAmount();

    /// From 1 at `start` to 0 at `end`, and 0 when there is no time between them.
    static float ShareLeft(const DateTimePrefs& start, const DateTimePrefs& end);
    /// No more than the time from `start` to `end`, however far back the clock was set.
    static std::string CountdownTo(const DateTimePrefs& start, const DateTimePrefs& end);

private:
    void Update() override;

    bool isWaitingForTurn = false;
    Engine::Ref<PopupCard> card;
    Engine::Ref<Theme::ProgressBar> slider;
    Engine::Ref<Engine::Object> enabledSign;
};

}  // namespace Gonflo
