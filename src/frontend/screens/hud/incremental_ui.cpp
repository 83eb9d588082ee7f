#include "frontend/screens/hud/incremental_ui.h"

#include <algorithm>

#include "economy/upgrades/incremental_button.h"
#include "engine/core/scenes.h"
#include "framework/events/game_events.h"
#include "frontend/screens/hud/over_the_travelling_scene.h"
#include "frontend/widgets/attention_animations.h"
#include "gameplay/flow/room/main_camera_parent.h"
#include "gameplay/rooms/room_layout.h"
#include "startup/ads/bottom_banner_helper.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// Between the room's floor and the tops of the medals.
constexpr float GapUnderRoom = 6;
/// The prices stay easy to read.
constexpr float LeastScale = 0.75f;

}  // namespace

IncrementalUI& IncrementalUI::Build(Object& holder) {
    auto& upgrades = holder.Add<IncrementalUI>();
    upgrades.root = AddUi<BottomBannerHelper>(holder, "Root", Place::Bottom().Size(900, 252), 144.f).object;

    upgrades.cards = IncrementalButton::BuildRow(*upgrades.root);
    // A squeeze each time the cards come back, before a level's play.
    upgrades.root->Add<IncrementalAnimation>();
    // The opening pan shows the whole level, which passes under them.
    OverTheTravellingScene::AddTo(*upgrades.root);
    Use<Scenes>().unloaded.Subscribe(upgrades, [&upgrades](int) { upgrades.root->SetActive(true); });
    Framework::Events().gameHasStartedEvent.Listen(upgrades, [&upgrades](bool started) {
        if (started) upgrades.DisableRoot();
    });
    return upgrades;
}

void IncrementalUI::DisableRoot() {
    root->SetActive(false);
}

void IncrementalUI::LateUpdate() {
    const MainCameraParent* rig = MainCameraParent::Instance();
    if (!rig || !root->ActiveInTree()) return;
    // In this object's space, which the squeeze of the cards leaves alone.
    const float floor = RectOf(object).ScreenToLocal({0, rig->RestingScreenY(RoomLayout::FloorY)}).y - GapUnderRoom;
    const RectTransform& row = RectOf(*root);
    const float bottom = root->transform.LocalPosition().y - row.Height() * row.Pivot().y;
    // As high as a card's medal reaches at the top of its highlight.
    const float half = row.Height() / 2;
    const float reach = half + IncrementalButton::HighlightScale * (half + IncrementalButton::MedalRise);
    const float scale = std::clamp((floor - bottom) / reach, LeastScale, 1.f);
    cards->transform.SetLocalScale({scale, scale, 1});
}

}  // namespace Gonflo
