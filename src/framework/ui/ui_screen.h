#pragma once

#include <functional>
#include <string_view>
#include <typeindex>

#include "engine/core/event.h"
#include "engine/ui/canvas/rect_transform.h"
#include "framework/ui/screen_properties.h"
#include "framework/ui/ui_transition.h"

namespace Talvik::UIFramework {

inline constexpr std::string_view UIFrameLogTag = "UIFrame";

enum class ScreenState { Opening, Opened, Closing, Closed };
enum class OnScreenEvent { Created, Opening, Opened, Closing, Closed, Destoryed, MAX };

/// What every screen shares. Screens derive from `UIScreen`, and are opened and closed through the `UIFrame`.
class UIScreenBase : public Engine::UiComponent {
public:
    using Callback = std::function<void()>;

    /// When left empty, the first transition on the screen's root. With none, the screen opens and closes at once.
    Engine::Ref<UITransition> transition;
    Engine::Event<OnScreenEvent, UIScreenBase&> onScreenEvent;
    Engine::Event<std::type_index> closeRequest;

    ScreenState GetState() const { return screenState; }
    bool IsVisible() const { return screenState != ScreenState::Closed; }
    /// For close buttons: `button.clicked.Subscribe(screen, &Shop::UI_Close)`.
    void UI_Close() { closeRequest.Raise(typeid(*this)); }

    void InitScreen();
    /// False, with an error in the log, for a record of the wrong type.
    bool Accepts(const ScreenProperties& offered) const;
    /// Without a record, the screen keeps the one it had.
    void Open(ScreenProperties offered, Callback onTransitionComplete = {});
    void Close(Callback onTransitionComplete = {});

protected:
    /// An exception out of a hook is logged, and the screen goes on opening or closing.
    virtual void OnCreated() {}
    virtual void OnOpening() {}
    virtual void OnOpened() {}
    virtual void OnClosing() {}
    virtual void OnClosed() {}
    /// Takes the place of `OnDestroy`.
    virtual void OnDestroyed() {}

private:
    template <class>
    friend class UIScreen;

    virtual std::type_index PropertiesType() const = 0;
    virtual bool Fits(const ScreenProperties& offered) const = 0;

    void OnDestroy() final;
    void Announce(OnScreenEvent event, void (UIScreenBase::*hook)());
    void DoAnimation(bool opening, Callback whenFinished);

    ScreenProperties properties;
    ScreenState screenState = ScreenState::Closed;
};

/// A screen that is opened with a `TProps`. Its template, `static T& Build(Object& root)`, adds it to `root`, which
/// fills the layer.
template <class TProps = IScreenProperties>
class UIScreen : public UIScreenBase {
public:
    using Props = TProps;

    /// The last record it was opened with; a default one until there has been any.
    TProps& Properties() { return HasProperties() ? *properties.As<TProps>() : defaults; }
    const TProps& Properties() const { return HasProperties() ? *properties.As<TProps>() : defaults; }
    bool HasProperties() const { return bool(properties); }

private:
    std::type_index PropertiesType() const final { return typeid(TProps); }
    bool Fits(const ScreenProperties& offered) const final { return offered.As<TProps>() != nullptr; }

    TProps defaults{};
};

}  // namespace Talvik::UIFramework
