#pragma once

#include <vector>

#include "framework/utility/scene_instance.h"
#include "frontend/widgets/tabs/navigation_button.h"

namespace Gonflo {

/// A row of tabs that follows a paged view and turns its pages: the first tab stands for page 1. A toggle group keeps
/// the tab of the page that is shown selected.
class NavigationBar : public Engine::Component {
public:
    /// The templates put `root` along its parent's bottom edge, this high.
    static constexpr float Height = 168;

    std::vector<Engine::Ref<NavigationTab>> buttons;

    void ChangePage(const NavigationTab& tab);
    void OnPageChanged(int page);

protected:
    /// Dresses the bar, and returns the row that takes the tabs.
    Engine::Object& AddGround(Engine::PagedView& pages);
    void AddTab(NavigationTab& tab);
    /// Null until a page is shown.
    NavigationTab* Selected() const;

private:
    void Start() override;

    Engine::Ref<Engine::PagedView> pageRect;
    Engine::Ref<Engine::ToggleGroup> group;
};

/// The bar of the two older maps, with a light that glides to the selected tab.
class NavigationButtonsHandler : public NavigationBar {
public:
    static NavigationButtonsHandler& Build(Engine::Object& root, Engine::PagedView& pages,
                                           const std::vector<TabInfo>& tabs);

private:
    void Update() override;

    Engine::Ref<Engine::Object> selectedLight;
    /// The light waits while the tabs find their widths.
    float timer = 1;
};

/// The bar of the reworked map.
class NewNavigationButtonsHandler : public NavigationBar {
public:
    static NewNavigationButtonsHandler& Build(Engine::Object& root, Engine::PagedView& pages,
                                              const std::vector<TabInfo>& tabs);
};

/// Marks the canvas of the home screen's pages, which a screen that covers it switches off.
class MultiTabCanvasScript : public Engine::Component, public Framework::SceneInstance<MultiTabCanvasScript> {
public:
    Engine::Ref<Engine::Canvas> canvas;
};

}  // namespace Gonflo
