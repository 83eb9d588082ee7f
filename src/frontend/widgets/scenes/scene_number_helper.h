#pragma once

#include <deque>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "framework/utility/scene_instance.h"
#include "startup/config/global_variables.h"

namespace Gonflo {

/// Remembers the last few scenes, so that leaving a level can lead back to where the player came from.
class SceneNumberHelper : public Engine::Component, public Framework::SceneInstance<SceneNumberHelper> {
public:
    Engine::Event<> onChangeScene;
    /// The mode at the moment the last scene came in.
    EGameMode lastGameMode = EGameMode::NORMAL_MODE;

    /// Whether the present scene is one of the two older maps; the reworked one does not count.
    bool IsSagaMap() const;
    /// Whether the present scene or the one before it is any of the maps.
    bool IsSagaMapMaybe() const;

private:
    void Awake() override;
    void OnSceneLoaded(int index);

    /// The oldest first.
    std::deque<int> sceneNumberList;
};

}  // namespace Gonflo
