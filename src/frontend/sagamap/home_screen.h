#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "framework/injection/injectable.h"
#include "framework/signals/signal_hub.h"
#include "framework/utility/scene_instance.h"
#include "frontend/forward.h"
#include "frontend/widgets/tabs/navigation_button.h"

namespace Gonflo {

/// The frame of the home scenes: pages side by side over one sky, and the tabs that turn them.
class HomeScreen : public Engine::Component, public Framework::SceneInstance<HomeScreen>, public Framework::Injectable {
public:
    enum class TabStyle { Classic, Reworked };

    Engine::Ref<Engine::PagedView> pages;

    static HomeScreen& Build(Engine::Object& root);
    /// A page to the right of the others. It lies between the top bar and the tabs, and is at least 1080 by 1410.
    Engine::Object& AddPage(TabInfo tab);
    /// The page that shows first.
    Engine::Object& AddDefaultPage(TabInfo tab);
    /// Call it once, after the last page.
    void AddTabs(TabStyle style);
    /// One more tab, after `AddTabs`. What a tap on it does is up to the caller.
    NavigationTab& AddTabWithoutPage(const TabInfo& tab);
    /// From 1, by the name of the page's tab; 0 when there is none.
    int PageNumber(std::string_view name) const;
    /// Lifts the tabs and the pages by that much.
    void KeepClearOfBanner(float height);

    void Inject(Framework::Injector& in) override;

private:
    void Awake() override;

    Framework::SignalHub* signalHub = nullptr;
    Engine::Ref<Engine::RectTransform> aboveBanner;
    std::vector<TabInfo> tabs;
    /// That of the map, to which the back key leads, even when another page shows first.
    int homePage = 1;
    TabStyle tabStyle = TabStyle::Classic;
    Engine::Ref<Engine::Object> tabRow;
};

}  // namespace Gonflo
