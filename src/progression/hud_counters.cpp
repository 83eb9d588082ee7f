/*
 * Stacks the counters in a column and fades the whole column out while the home screen shows
 * something other than the map. Slots are switched on and off one by one, by scene or by their own
 * features, while the cover check works on the shared group every frame.
 */
#include "progression/hud_counters.h"

#include "engine/core/scenes.h"
#include "engine/ui/ui.h"
#include "framework/components/refresh_vertical_layout_group.h"
#include "frontend/sagamap/home_screen.h"
#include "frontend/screens/top_bar/top_border_handler.h"
#include "startup/config/constants.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float Spacing = 18;

bool IsMapCovered() {
    // Scenes numbered below the map have no pages to cover it, so the counters stay visible there.
    if (Use<Scenes>().ActiveIndex() < SceneIndex::SagaMap) return false;
    const HomeScreen* home = HomeScreen::Instance();
    return home &&
           (home->pages->CurrentPage() != home->PageNumber("Map") || TopBorderHandler::MiniGamePanelOrGridOpened());
}

}  // namespace

HudCounters& HudCounters::Build(Object& root) {
    auto& counters = root.Add<HudCounters>();
    counters.group = root.Add<CanvasGroup>();
    auto& column = root.Add<ColumnLayout>(Spacing, Insets(), Anchor::Top);
    // The counters come and go with the scene and with their features, each on its own.
    root.Add<RefreshVerticalLayoutGroup>().v = column;
    return counters;
}

Object& HudCounters::Add(std::string name) {
    return AddUi(object, std::move(name), Place::Center().Size(RectOf(object).Size()));
}

Object& HudCounters::AddForLevel(std::string name) {
    Object& slot = Add(std::move(name));
    slot.SetActive(false);
    Use<Scenes>().loaded.Subscribe(slot, [&slot](int index) { slot.SetActive(index == SceneIndex::Level); });
    return slot;
}

void HudCounters::LateUpdate() {
    // Alpha leaves the slots' own active states alone, and keeps this object active so that
    // LateUpdate can bring the column back.
    group->alpha = IsMapCovered() ? 0 : 1;
}

}  // namespace Gonflo
