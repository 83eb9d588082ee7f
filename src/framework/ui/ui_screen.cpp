/*
 * Drives a screen through Closed, Opening, Opened and Closing. Open and Close set the passing
 * state, announce it, and give DoAnimation a callback that sets the final state, announces that
 * and only then runs the caller's callback. A refused call returns early without running that
 * callback.
 */
#include "framework/ui/ui_screen.h"

#include "framework/utility/game_log.h"
#include "framework/utility/type_name.h"

namespace Talvik::UIFramework {

using namespace Engine;
using Framework::FullName;
using Framework::GameLog;

void UIScreenBase::InitScreen() {
    Log::Guarded([this] { OnCreated(); });
}

bool UIScreenBase::Accepts(const ScreenProperties& offered) const {
    // An empty record passes, since Open then leaves the stored one in place.
    if (!offered || Fits(offered)) return true;
    GameLog::LogError(UIFrameLogTag, fmt::format("Properties passed have wrong type! ({} instead of {})",
                                                 FullName(offered.Type()), FullName(PropertiesType())));
    return false;
}

void UIScreenBase::Open(ScreenProperties offered, Callback onTransitionComplete) {
    if (!Accepts(offered)) return;
    // Stored before the state check, so a call on a screen that is already visible still replaces
    // its record.
    if (offered) properties = std::move(offered);
    if (screenState != ScreenState::Closed) {
        GameLog::LogWarning(UIFrameLogTag, "Screen is already visible, can not open: " + FullName(typeid(*this)));
        return;
    }
    object.SetActive(true);
    screenState = ScreenState::Opening;
    Announce(OnScreenEvent::Opening, &UIScreenBase::OnOpening);
    DoAnimation(true, [this, onTransitionComplete] {
        screenState = ScreenState::Opened;
        Announce(OnScreenEvent::Opened, &UIScreenBase::OnOpened);
        if (onTransitionComplete) onTransitionComplete();
    });
}

void UIScreenBase::Close(Callback onTransitionComplete) {
    // Only a fully opened screen can close, so a call while it is still opening is refused as
    // well.
    if (screenState != ScreenState::Opened) {
        GameLog::LogWarning(UIFrameLogTag, "Screen is not visible, can not close: " + FullName(typeid(*this)));
        return;
    }
    screenState = ScreenState::Closing;
    Announce(OnScreenEvent::Closing, &UIScreenBase::OnClosing);
    DoAnimation(false, [this, onTransitionComplete] {
        object.SetActive(false);
        screenState = ScreenState::Closed;
        Announce(OnScreenEvent::Closed, &UIScreenBase::OnClosed);
        if (onTransitionComplete) onTransitionComplete();
    });
}

void UIScreenBase::OnDestroy() {
    Announce(OnScreenEvent::Destoryed, &UIScreenBase::OnDestroyed);
}

// The two guards are separate, so a listener that throws does not keep the hook from running.
void UIScreenBase::Announce(OnScreenEvent event, void (UIScreenBase::*hook)()) {
    // A transition that an exception cut short would block the whole frame for the rest of the run.
    Log::Guarded([&] { onScreenEvent.Raise(event, *this); });
    Log::Guarded([&] { (this->*hook)(); });
}

void UIScreenBase::DoAnimation(bool opening, Callback whenFinished) {
    if (!transition) transition = object.Get<UITransition>();
    if (!transition) {
        // With no transition the callback runs at once, so the screen is already Opened or Closed
        // when Open or Close returns.
        object.SetActive(opening);
        whenFinished();
        return;
    }
    // An animation can end after its screen is gone. The callback inside holds a plain `this`, so
    // the reference is tested first.
    const Callback finish = [alive = Ref(this), whenFinished] {
        if (alive) whenFinished();
    };
    if (opening)
        transition->AnimateOpen(object, finish);
    else
        transition->AnimateClose(object, finish);
}

}  // namespace Talvik::UIFramework
