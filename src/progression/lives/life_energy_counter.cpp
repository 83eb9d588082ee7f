/*
 * Shows the lives as a heart with a number, beside the time to the next life, the time left of
 * infinite lives, or a word for full. It starts hidden and wakes up when the controller reports
 * that it is initialized. From then on game start hides it, game end and the map bring it back if
 * lives are active, and changes to the lives make the heart beat.
 */
#include "progression/lives/life_energy_counter.h"

#include "engine/tween/tweens.h"
#include "engine/ui/layout_check.h"
#include "engine/ui/ui.h"
#include "framework/localization/qz_localization_manager.h"
#include "frontend/widgets/scenes/scene_number_helper.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/flow/manager/i_game_manager.h"
#include "progression/lives/life_energy_controller.h"
#include "startup/config/ab_test_handler.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr const char* LifeSprite = "icons/heart";
constexpr const char* InfinityLifeSprite = "icons/heart_infinite";

}  // namespace

LifeEnergyCounter& LifeEnergyCounter::Build(Object& root) {
    auto& counter = root.Add<LifeEnergyCounter>();
    const auto pill = Kit::Pill(root, "Pill", LifeSprite, "").Fill();
    // What the game shows under the top bar keeps clear of it.
    pill->object.Add<LaidOutFace>().what = "the lives";
    counter.lifeIcon = pill->icon;
    counter.timeToRegen = pill->label;
    // The number is a child of the heart, so it beats along with it.
    counter.lifeCounter = Kit::Text(pill->icon->object, "Count", "", Type::Outlined(50)).Fill({12, 8, 12, 16});
    return counter;
}

std::string LifeEnergyCounter::Countdown(float seconds) {
    // Rounds down and stops at zero: 61.9 seconds count as 61, and an overdue timer as 0.
    return Kit::MinutesAndSeconds(std::max(FloorToInt(seconds), 0));
}

void LifeEnergyCounter::Awake() {
    Hide();
    const BrassfoldMasterTest& rework = ABTestHandlerSO::Instance().brassfoldMaster;
    // With the saga rework on, nothing is subscribed and the counter stays hidden.
    if (rework.isEnabled && rework.isSagaRework) return;
    // Done in Awake because the controller raises this from its Start, and a later subscription
    // could miss it.
    LifeEnergyController::Instance()->onInitialize.Subscribe(*this, &LifeEnergyCounter::Initialize);
}

void LifeEnergyCounter::Initialize() {
    BalloonManager::OnGameStart().Subscribe(*this, &LifeEnergyCounter::Hide);
    IGameManager::OnGameEnd().Subscribe(*this, &LifeEnergyCounter::Show);
    SceneNumberHelper::Instance()->onChangeScene.Subscribe(*this, [this] {
        if (SceneNumberHelper::Instance()->IsSagaMap()) Show();
    });

    LifeEnergyController& lives = *LifeEnergyController::Instance();
    lives.onChangeActive.Subscribe(*this, [this](bool active) { object.SetActive(active); });
    for (Event<>* change : {&lives.onTakeLife, &lives.regenModule.onRegenLife, &lives.godModeModule.onGodModeStarted,
                            &lives.godModeModule.onGodModeEnded})
        change->Subscribe(*this, &LifeEnergyCounter::Beat);
    // The controller raised onChangeActive before onInitialize, so the subscription above came too
    // late for it and the first state has to be read here.
    Show();
}

void LifeEnergyCounter::Show() {
    // Checked at every call, so the end of a game or a return to the map does not reveal the
    // counter before lives count.
    if (LifeEnergyController::Instance()->IsActive()) object.SetActive(true);
}

void LifeEnergyCounter::UpdateVisual() {
    const LifeEnergyController& lives = *LifeEnergyController::Instance();
    const bool isInfinite = lives.godModeModule.IsGodModeActive();
    // The exchange stores the new state and returns the old one, so the art is swapped only when
    // the two differ.
    if (std::exchange(showsInfinity, isInfinite) != isInfinite)
        lifeIcon->SetArt(isInfinite ? InfinityLifeSprite : LifeSprite);
    lifeCounter->SetText(isInfinite ? "" : std::to_string(lives.CurrentLife()));

    // Infinity is tested first because god mode also fills the lives, and the full test would then
    // hide its remaining time.
    if (isInfinite)
        timeToRegen->SetText(Countdown(lives.godModeModule.SecondsLeft()));
    else if (lives.HasMaxLife())
        timeToRegen->SetText(Translate("Full"));
    else
        timeToRegen->SetText(Countdown(lives.regenModule.NextRegenTimeInSeconds()));
}

void LifeEnergyCounter::Beat() {
    Tweens::PunchScale(lifeIcon->transform, Vec3(0.3f), 0.4f, 5).Unscaled().SurviveKillAll();
}

}  // namespace Gonflo
