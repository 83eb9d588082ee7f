/*
 * Waits until the level manager has selected its list, then loads either the level scene or the
 * map that the configuration calls for.
 */
#include "startup/boot/scene_router.h"

#include "framework/utility/scene/qz_scene_manager.h"
#include "frontend/screens/top_bar/top_border_handler.h"
#include "gameplay/flow/manager/next_scene.h"
#include "gameplay/flow/score/current_level.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/constants.h"
#include "startup/config/level_manager.h"

using namespace Engine;

namespace Gonflo {

int SceneRouter::SagaMapScene() {
    const ABTestHandlerSO& hub = ABTestHandlerSO::Instance();
    // Both flags are needed: the master switch alone still leads to the classic map.
    if (hub.brassfoldMaster.isEnabled && hub.brassfoldMaster.isSagaRework) return SceneIndex::ReworkedSagaMap;
    return NextScene::ClassicMap();
}

void SceneRouter::Start() {
    StartRoutine(Route());
}

Routine SceneRouter::Route() {
    co_await NextFrame();
    // The list is selected only after the remote records have been read, so past this point
    // SagaMapScene sees the applied flags and not the defaults.
    co_await Until([] { return LevelManager::Instance().IsInit(); });
    co_await NextFrame();
    const bool homeIsLocked = CurrentLevel::Get() < TopBorderHandler::UnlockLvl();
    QZSceneManager::LoadScene(homeIsLocked ? SceneIndex::Level : SagaMapScene());
}

}  // namespace Gonflo
