#pragma once

#include "framework/ui/ui_screen.h"

namespace Gonflo {

/// A cheer as the last lock breaks, where it keeps clear of the chest and of what the room shows. It closes itself
/// when its particles have died out.
class LevelCompletePopup : public Framework::UIScreen<> {
public:
    static LevelCompletePopup& Build(Engine::Object& root);

private:
    void OnOpening() override;
    void Update() override;
    void LateUpdate() override;
    /// Stands the cheer at the first height that keeps clear of what the room shows.
    void Place();

    Engine::Ref<Engine::Object> cheer;
    Engine::Ref<Engine::Object> confetti;
};

}  // namespace Gonflo
