#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "frontend/forward.h"

namespace Gonflo {

struct TabInfo {
    /// Of its button.
    std::string name;
    /// A translation key.
    std::string text;
    std::string icon;
};

/// A tab of the home screen: its icon rises and its name appears while it is selected. It shares a row with the others.
class NavigationTab : public Engine::Component {
public:
    Engine::Ref<Engine::Button> button;
    /// Holds the icon; the place for a badge.
    Engine::Ref<Engine::Object> movingDock;
    /// On while its page is shown; the bar's toggle group holds it. None for a tab without a page.
    Engine::Ref<Engine::Toggle> toggle;

    void OnSelectionChanged(bool isSelected, bool animate);

protected:
    /// Adds the icon and the name, in front of what is there already.
    void AddFace(const TabInfo& info, float restHeight);

private:
    virtual float DockHeight(bool isSelected) const = 0;
    /// Starts what else changes, as one tween.
    virtual Engine::Tween Highlight(bool isSelected) = 0;

    Engine::Ref<Engine::Label> text;
    Engine::Tween currentTween;
};

/// Widens while it is selected.
class NavigationButton : public NavigationTab {
public:
    static NavigationButton& Build(Engine::Object& root, const TabInfo& info);

private:
    float DockHeight(bool isSelected) const override;
    Engine::Tween Highlight(bool isSelected) override;

    Engine::Ref<Engine::LayoutElement> layout;
    Engine::Ref<Engine::Object> enableDock;
};

/// Raises a bar behind its icon while it is selected.
class NewNavigationButton : public NavigationTab {
public:
    static NewNavigationButton& Build(Engine::Object& root, const TabInfo& info);

private:
    float DockHeight(bool isSelected) const override;
    Engine::Tween Highlight(bool isSelected) override;

    Engine::Ref<Engine::Animator> animate;
    Engine::Ref<Engine::Object> selection;
};

}  // namespace Gonflo
