#pragma once

#include "engine/ui/controls/button.h"
#include "framework/audio/sound_manager.h"
#include "framework/haptics/haptic_helper.h"

namespace Gonflo {

/// Gives the button on its object the standard click. The kit's controls have it already.
class ButtonOnClickedSound : public Engine::Component {
public:
    static void PlayClick() {
        SoundManager::PlayFX(SoundFX::SOUND_CLICK);
        HapticHelper::LightImpact();
    }

private:
    void Awake() override {
        if (auto* button = object.Get<Engine::Button>()) button->clicked.Subscribe(*this, &PlayClick);
    }
};

}  // namespace Gonflo
