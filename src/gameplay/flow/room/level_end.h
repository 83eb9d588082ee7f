#pragma once

#include "engine/core/core.h"

namespace Gonflo {

class RoomShell;

/// The room above the last one, where the balloons rise into the chest.
class LevelEnd : public Engine::Component {
public:
    enum class CameraType {
        /// Follows the highest balloon.
        AUTOMATIC,
        /// Goes to `cameraEndPos`.
        FIXED,
        /// Tilts upwards and trails the balloons.
        RUNNER,
    };

    CameraType cameraType = CameraType::AUTOMATIC;
    Engine::Ref<Engine::Object> cameraEndPos;
    /// The length of the camera's moves, in seconds.
    float cameraSpeed = 2;
    bool levelEndHasStarted = false;
    Engine::Ref<RoomShell> shell;

    virtual void OnLevelEndStart();
    bool IsCameraFixed() const { return cameraType == CameraType::FIXED; }
};

}  // namespace Gonflo
