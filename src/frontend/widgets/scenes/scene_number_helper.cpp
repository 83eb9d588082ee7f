/*
 * Keeps a short history of loaded scenes that outlives each of them. A load adds its index and
 * notes the game mode before onChangeScene is raised, so subscribers see the new state. The map
 * questions read the end of that history.
 */
#include "frontend/widgets/scenes/scene_number_helper.h"

#include "engine/core/scenes.h"
#include "startup/config/constants.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr std::size_t RememberedScenes = 3;

}  // namespace

void SceneNumberHelper::Awake() {
    object.MakePersistent();
    Use<Scenes>().loaded.Subscribe(*this, &SceneNumberHelper::OnSceneLoaded);
}

void SceneNumberHelper::OnSceneLoaded(int index) {
    sceneNumberList.push_back(index);
    if (sceneNumberList.size() > RememberedScenes) sceneNumberList.pop_front();
    lastGameMode = GlobalVariables::Instance().gameMode;
    onChangeScene.Raise();
}

bool SceneNumberHelper::IsSagaMap() const {
    if (sceneNumberList.empty()) return false;
    return sceneNumberList.back() == SceneIndex::SagaMap || sceneNumberList.back() == SceneIndex::SagaMapWithMiniGames;
}

bool SceneNumberHelper::IsSagaMapMaybe() const {
    // With fewer than two scenes remembered the answer is false, which also keeps end() - 2 inside
    // the deque.
    return sceneNumberList.size() >= 2 && std::any_of(sceneNumberList.end() - 2, sceneNumberList.end(),
                                                      [](int index) { return index >= SceneIndex::SagaMap; });
}

}  // namespace Gonflo
