#include "progression/energy/energy_gate.h"

#include "framework/events/game_events.h"
#include "framework/utility/scene/qz_scene_manager.h"
#include "frontend/screens/leaving_level.h"
#include "gameplay/flow/manager/next_scene.h"
#include "progression/energy/energy_counter.h"
#include "progression/energy/energy_recharge_popup.h"
#include "progression/lives/life_energy_controller.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"

using namespace Engine;

namespace Gonflo {
namespace {

const Energy& Config() {
    return ABTestHandlerSO::Instance().energy;
}

}  // namespace

EnergyGate& EnergyGate::Build(Object& root) {
    auto& gate = root.Add<EnergyGate>();
    if (Config().reloadInGameplay)
        Framework::Events().onBalloonCreated.Listen(gate, [&gate](Balloon*) { gate.Charge(); });
    else
        Framework::Events().onGameManagerStarted.Listen(gate, &EnergyGate::Charge);
    return gate;
}

bool EnergyGate::AdmitFromMap() {
    if (!EnergyCounter::IsEnabled() || Config().reloadInGameplay) return true;
    if (EnergyCounter::Instance()->CurrentEnergy() >= Config().costForLevel) return true;
    EnergyRechargePopup::ShowInstance();
    return false;
}

void EnergyGate::Charge() {
    if (std::exchange(hasCharged, true) || !EnergyCounter::IsActive()) return;
    // Mini-games and survival rounds are not levels of the map, and are paid for in their own ways.
    if (!GlobalVariables::Instance().IsNormalMode()) return;
    if (!EnergyCounter::Instance()->UseEnergy(Config().costForLevel)) StartRoutine(SendToMap());
}

Routine EnergyGate::SendToMap() {
    // Whoever raised the notice is still at work on the level.
    co_await NextFrame();
    Framework::Events().onMainSceneWillBeReload.Raise();
    LeavingLevel::Finish();
    // The player did not choose to leave, so it costs no life.
    LifeEnergyController::Instance()->UnreserveLife();
    GlobalVariables::Instance().gameMode = EGameMode::NORMAL_MODE;
    EnergyRechargePopup::Instance()->ShowAfterNextSceneLoad();
    QZSceneManager::LoadScene(NextScene::SagaMap());
}

}  // namespace Gonflo
