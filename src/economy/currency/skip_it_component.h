#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/ui/canvas/rect_transform.h"
#include "startup/telemetry/transaction_info.h"
#include "theme/palette.h"

namespace Theme {
class ChunkyButton;
}

namespace Gonflo {

/// An offer that is paid for with a video or, while the player holds one, with a skip ticket.
/// Its users subscribe to `onRvWatchCallback`, and show or hide its object.
class SkipItComponent : public Engine::UiComponent {
public:
    static constexpr int SKIP_IT_COST = 1;

    struct Offer {
        /// Of both buttons, of which one shows at a time.
        std::string buttonName;
        std::string text;
        /// The video's placement.
        std::string rewardTypeName;
        TransactionPlacement transactionPlacement = TransactionPlacement::Null;
        Theme::Tone tone = Theme::Tone::Green;
    };

    /// The offer has been paid for.
    Engine::Event<> onRvWatchCallback;
    /// The video earned nothing.
    Engine::Event<> onRvFailCallback;
    /// Either button was pressed, whatever comes of it.
    Engine::Event<> pressed;
    /// Grants the offer for nothing when no video is ready.
    bool canInvokeCallbackWhenRvIsUnavailable = false;
    /// Off, a press with no video ready is met with silence.
    bool tellsWhenRvIsUnavailable = true;
    Engine::Ref<Theme::ChunkyButton> rvButton;
    Engine::Ref<Theme::ChunkyButton> skipItButton;

    /// Fills `root`, which should be about 660 by 180.
    static SkipItComponent& Build(Engine::Object& root, Offer offer);

    void SetText(std::string_view text);
    void ChangeButtonsInteractable(bool interactable);
    /// Shows the button that applies.
    void Refresh();
    bool CanSkipRV() const;
    /// Presses the button that applies, shown or not.
    void ForceInvoke();

private:
    void Awake() override;
    void OnEnable() override { Refresh(); }
    bool InTicketMode() const;
    void InvokeRvWithCallback();
    void OnCompleteRv(bool complete);
    void InvokeSkipItWithCallback();

    std::string rewardTypeName;
    TransactionPlacement transactionPlacement = TransactionPlacement::Null;
    bool clicked = false;
};

/// Lets a button elsewhere press an offer.
class SkipItReferenceComponent : public Engine::Component {
public:
    Engine::Ref<SkipItComponent> skipItComponent;

    void InvokeSkipItCallback() { skipItComponent->ForceInvoke(); }
};

/// Keeps its object active only while skip tickets are switched on.
class SkipItActivityController : public Engine::Component {
public:
    void SetActivity();

private:
    void Start() override { SetActivity(); }
};

/// The same through a canvas group, for an object that must keep its room in a layout.
class SkipItVisibilityController : public Engine::Component {
public:
    void SetVisibility();

private:
    void Start() override { SetVisibility(); }
};

}  // namespace Gonflo
