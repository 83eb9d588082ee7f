#include "frontend/screens/hud/incremental_ui.h"

#include "economy/upgrades/incremental_button.h"
#include "engine/core/scenes.h"
#include "framework/events/game_events.h"
#include "frontend/widgets/attention_animations.h"
#include "startup/ads/bottom_banner_helper.h"

using namespace Engine;

namespace Gonflo {

IncrementalUI& IncrementalUI::Build(Object& holder) {
    auto& upgrades = holder.Add<IncrementalUI>();
    upgrades.root = AddUi<BottomBannerHelper>(holder, "Root", Place::Bottom().Size(900, 252), 144.f).object;

    IncrementalButton::BuildRow(*upgrades.root);
    // A squeeze each time the cards come back, before a level's play.
    upgrades.root->Add<IncrementalAnimation>();
    Use<Scenes>().unloaded.Subscribe(upgrades, [&upgrades](int) { upgrades.root->SetActive(true); });
    Framework::Events().gameHasStartedEvent.Listen(upgrades, [&upgrades](bool started) {
        if (started) upgrades.DisableRoot();
    });
    return upgrades;
}

void IncrementalUI::DisableRoot() {
    root->SetActive(false);
}

}  // namespace Gonflo
