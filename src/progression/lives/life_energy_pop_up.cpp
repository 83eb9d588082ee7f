/*
 * Builds the out-of-lives popup in code and keeps what it shows in step with the lives in every
 * frame that it is open. The controller's event hands `Open` a callback, which is kept until the
 * player either goes on, when it runs, or closes the popup, when it is dropped. `Update` reads the
 * controller afresh each time, so a life that comes back or an infinite period that runs out needs
 * no event of its own here.
 */
#include "progression/lives/life_energy_pop_up.h"

#include "engine/core/scenes.h"
#include "engine/ui/ui.h"
#include "framework/localization/qz_localization_manager.h"
#include "framework/utility/scene/qz_scene_manager.h"
#include "gameplay/flow/manager/next_scene.h"
#include "progression/lives/life_energy_controller.h"
#include "progression/lives/life_energy_counter.h"
#include "progression/popup_order.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/constants.h"
#include "theme/kit.h"
#include "theme/kit/pop_in.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr Vec2 ButtonSize{700, 160};

float GodModeMinutes() {
    return ABTestHandlerSO::Instance().lifeEnergy.godModeTimeInMinutes;
}

}  // namespace

// Only the panel under `root` is hidden, not `root` with the component on it, so that a closed
// popup can still be opened by the controller's event.
LifeEnergyPopUp& LifeEnergyPopUp::Build(Object& root) {
    auto& popup = root.Add<LifeEnergyPopUp>();
    Kit::Canvas(root, PopupOrder::Lives);
    popup.panel = Kit::Dim(root).Hidden().Root();
    const auto card = Kit::Popup(*popup.panel, Translate("Out of lives"), {880, 1100});
    card->AddClose().clicked.Subscribe(popup, &LifeEnergyPopUp::Close);
    popup.card = card.Root();

    popup.heart = Kit::Icon(card, "Heart", "icons/heart", 320).At(Anchor::Top, 0, -290);
    popup.lifeCounter = Kit::Text(popup.heart->object, "Count", "", Type::Display).Fill({40, 40, 40, 60});
    popup.caption = Kit::Caption(card, "Caption", "").Height(60).At(Anchor::Top, 0, -490);
    popup.timeToRegenText = Kit::TimerPill(card, "Countdown").Size(320, 88).At(Anchor::Top, 0, -576)->label;

    // Both buttons get this one place, which works because `Update` shows exactly one of them at a
    // time.
    const Place first = Place::Bottom(0, 330).Size(ButtonSize);
    popup.addLifeButton = Kit::Button(card, "AddLife", Translate("+1 life"), Tone::Green, "icons/heart")
                              .Placed(first)
                              .OnClick(popup, &LifeEnergyPopUp::AddLife)
                              .Root();
    popup.continueButton = Kit::Button(card, "Continue", Translate("Continue"))
                               .Placed(first)
                               .OnClick(popup, &LifeEnergyPopUp::Continue)
                               .Root();
    // The label is written once, here, while `AddGodMode` reads the minutes again at the tap.
    const std::string period = fmt::format("+{} {}", GodModeMinutes(), Translate("min"));
    Kit::Button(card, "AddGodMode", period, Tone::Blue, "icons/heart_infinite")
        .Placed(Place::Bottom(0, 146).Size(ButtonSize))
        .OnClick(popup, &LifeEnergyPopUp::AddGodMode);
    return popup;
}

void LifeEnergyPopUp::Awake() {
    LifeEnergyController::Instance()->onNoMoreLife.Subscribe(*this, &LifeEnergyPopUp::Open);
}

void LifeEnergyPopUp::Open(std::function<void()> start) {
    // Replaces whatever start an earlier opening left behind.
    callback = std::move(start);
    panel->SetActive(true);
    // Fills in the texts before the card pops in. It must follow the activation, since `Update`
    // returns at once while the panel is inactive.
    Update();
    Kit::PopIn(*card);
}

void LifeEnergyPopUp::Update() {
    if (!panel->ActiveSelf()) return;
    const LifeEnergyController& lives = *LifeEnergyController::Instance();
    const bool hasLife = lives.CurrentLife() > 0;
    const bool isInfinite = lives.godModeModule.IsGodModeActive();
    heart->SetArt(isInfinite ? "icons/heart_infinite" : "icons/heart");
    lifeCounter->SetText(isInfinite ? "" : std::to_string(lives.CurrentLife()));
    caption->SetText(Translate(isInfinite ? "Unlimited lives for" : "Next life in"));
    // With a life in hand the wait is put at 0 rather than read from the timer. An infinite period
    // overrides either value in the countdown below.
    const float wait = hasLife ? 0 : lives.regenModule.NextRegenTimeInSeconds();
    timeToRegenText->SetText(LifeEnergyCounter::Countdown(isInfinite ? lives.godModeModule.SecondsLeft() : wait));
    addLifeButton->SetActive(!hasLife);
    continueButton->SetActive(hasLife);
}

void LifeEnergyPopUp::Continue() {
    panel->SetActive(false);
    // The callback is emptied before it runs, so it runs once, and a start that opens this popup
    // again can store a new one without it being wiped afterwards. An empty one is skipped.
    if (const auto start = std::exchange(callback, {})) start();
}

void LifeEnergyPopUp::AddLife() {
    // The life is asked for first, so that the start run by `Continue` comes after it.
    LifeEnergyController::Instance()->RegenLife();
    Continue();
}

// Leaves the popup open and the callback in place; the next `Update` picks up the period.
void LifeEnergyPopUp::AddGodMode() {
    LifeEnergyController::Instance()->AddGodModeTime(GodModeMinutes());
}

void LifeEnergyPopUp::Close() {
    panel->SetActive(false);
    // A start that was given up must not run at some later `Continue`.
    callback = {};
    // Scenes from the map's index upwards stay where they are; only those below it load the map.
    if (Use<Scenes>().ActiveIndex() >= SceneIndex::SagaMap) return;
    QZSceneManager::LoadScene(NextScene::ClassicMap());
}

}  // namespace Gonflo
