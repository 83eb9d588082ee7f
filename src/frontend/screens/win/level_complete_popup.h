#pragma once

#include "framework/ui/ui_screen.h"

namespace Gonflo {

/// A cheer as the last lock breaks. It closes itself when its particles have died out.
class LevelCompletePopup : public Framework::UIScreen<> {
public:
    static LevelCompletePopup& Build(Engine::Object& root);

private:
    void OnOpening() override;
    void Update() override;

    Engine::Ref<Engine::Object> cheer;
};

}  // namespace Gonflo
