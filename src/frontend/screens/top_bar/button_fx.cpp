/*
 * Passes a click to SoundManager, then shows one of two images by the state it reads back. The
 * images are also refreshed at the start and whenever the active scene changes.
 */
#include "frontend/screens/top_bar/button_fx.h"

#include "engine/core/scenes.h"
#include "framework/audio/sound_manager.h"

using namespace Engine;

namespace Gonflo {

void ButtonFX::Start() {
    Use<Scenes>().activeChanged.Subscribe(*this, [this](int, int) { ActivationLogic(); });
    ActivationLogic();
}

void ButtonFX::OnClicked() {
    SoundManager::OnClicked();
    ShowState();
}

void ButtonFX::ActivationLogic() {
    // When this is false, the images stay as they are until the next scene change or click.
    if (SoundManager::InstanceEnabled()) ShowState();
}

void ButtonFX::ShowState() {
    imageYES->SetActive(SoundManager::IsActivate());
    imageNO->SetActive(!SoundManager::IsActivate());
}

}  // namespace Gonflo
