#include "economy/boosters/booster_button_controller.h"

#include "economy/boosters/booster_button.h"
#include "economy/boosters/boosters.h"
#include "economy/currency/skip_it_component.h"
#include "engine/ui/layout_check.h"
#include "framework/events/game_events.h"
#include "framework/localization/qz_localization_manager.h"
#include "gameplay/flow/manager/game_manager.h"
#include "startup/config/ab_test_handler.h"
#include "startup/feature_switches.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr float DelayBeforeActivation = 1.5f;
constexpr float DelayAfterClimbStarts = 3;
constexpr Vec2 SlotSize{164, 174};
constexpr float TicketMarkSize = 54;

int RVCount() {
    return std::max(ABTestHandlerSO::Instance().uiPowerups.PowerupRVCount, 1);
}

}  // namespace

void BoosterButtonController::BuildRow(Object& root) {
    auto& looks = root.Add<PowerupBtnsSwitch>();
    Boosters& boosters = Boosters::Instance();
    for (Look look : {Look::Square, Look::Round, Look::Named}) {
        Object& row = Kit::Row(root, "Row", 56).Hidden();
        looks.variants.emplace_back(row);
        // The first to be introduced stands in the middle.
        for (GenericBoosterConfig* booster :
             std::array<GenericBoosterConfig*, 3>{&boosters.steel, &boosters.freeze, &boosters.shrink})
            Build(AddUi(row, booster->id, Place::Center().Size(SlotSize)), *booster, look);
    }
}

void BoosterButtonController::Build(Object& slot, GenericBoosterConfig& config, Look look) {
    auto& controller = slot.Add<BoosterButtonController>();
    controller.config = config;
    controller.root = AddUi(slot, "Root");
    ChunkyButton& button = *Kit::IconButton(*controller.root, config.text, config.icon.Name(), Tone::Purple).Fill();
    if (look == Look::Round) button.slab->radius = Box::Round;
    if (look == Look::Named) {
        // The name is pinned across the button's foot, as a label on its jar, and says which booster it is; below the
        // button it would fall off the bottom of a short screen.
        auto name = Kit::Tag(*controller.root, "Name", Translate(config.text)).At(Anchor::Bottom, 0, -4);
        name.Root().Add<DeclaredOverlap>().over = button.object;
    }
    controller.boosterButton = BoosterButton::Build(button, *controller.root, config);
    controller.AddOffer(look);
    controller.boosterActivatedFX = Kit::Sunburst(*controller.root, 400, Color::White).Hidden().Root();
    Kit::Panel(*controller.boosterActivatedFX, "Halo", Vec2(236), Palette::Yellow, Box::Round)->Border(8, Color::White);
    controller.boosterActivatedFX->SetAsFirstSibling();

    config.onCountChanged.Subscribe(controller, &BoosterButtonController::Refresh);
    Framework::Events().onTransitionStepStart.Listen(
        controller, [&controller] { controller.disableTimer = DelayAfterClimbStarts; });
}

void BoosterButtonController::AddOffer(Look look) {
    addBoosterButton = AddUi(*root, "Offer");
    addBoosterButton->SetAsFirstSibling();
    auto& offer = SkipItComponent::Build(
        *addBoosterButton, {"Add" + config->text, "", "Booster" + config->id, TransactionPlacement::level_rv});
    offer.onRvWatchCallback.Subscribe(*this, &BoosterButtonController::OnVideoWatched);
    for (ChunkyButton* button : {offer.rvButton.Get(), offer.skipItButton.Get()}) {
        button->SetIcon(config->icon.Name());
        if (look == Look::Round) button->slab->radius = Box::Round;
        Kit::Icon(*button->body, "Price", button == offer.rvButton ? "icons/video" : "icons/ticket", 76)
            .At(Anchor::TopRight, -12, -12);
        if (RVCount() > 1)
            Kit::Tag(*button->body, "Count", fmt::format("x{}", RVCount())).Width(90).At(Anchor::TopLeft, 20, -8);
    }
    // Where tickets are on, the video's button says that a ticket would do as well, without moving its icon.
    Kit::Icon(*offer.rvButton->body, "TicketToo", "icons/ticket", TicketMarkSize)
        .At(Anchor::BottomRight, -TicketMarkSize / 2 + 10, TicketMarkSize / 2 + 8)
        .Root()
        .Add<SkipItVisibilityController>();
}

void BoosterButtonController::OnEnable() {
    boosterButton->SetInteractable(false);
    disableTimer = DelayBeforeActivation;
    root->SetActive(config->Available() && config->HasShownTuto());
    Refresh();
}

void BoosterButtonController::OnDisable() {
    if (root) root->SetActive(false);
}

void BoosterButtonController::Update() {
    disableTimer -= Time::Delta();
    boosterButton->SetInteractable(CanFire());
    boosterActivatedFX->SetActive(config->inUse);
}

bool BoosterButtonController::CanFire() const {
    return HasRoomInPlay() && disableTimer <= 0 && config->CanUse();
}

bool BoosterButtonController::HasRoomInPlay() {
    const GameManager* game = GameManager::Instance();
    return game && !game->isLastLevelPortion && !game->isSuccess && !game->isGameOver;
}

void BoosterButtonController::Refresh() {
    boosterButton->object.SetActive(config->Count() > 0 && config->Available());
    addBoosterButton->SetActive(config->Count() <= 0);
}

void BoosterButtonController::OnVideoWatched() {
    config->Add(RVCount(), {TransactionPlacement::level_rv});
    // A video's booster fires at once, even while the slot's own button is still inert. Fired during its own
    // effect, once the level is decided or with nothing to act on, it would be spent for nothing, so it then stays
    // in stock.
    if (HasRoomInPlay() && !config->inUse && config->CanUse()) config->Use(TransactionInfo::FromLevel);
}

}  // namespace Gonflo
