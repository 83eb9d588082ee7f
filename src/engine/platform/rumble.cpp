/*
 * Plays vibrations on a single SDL game controller, which Adopt replaces and Play drives.
 */
#include "engine/platform/rumble.h"

namespace Engine::Platform {

Rumble::Rumble() {
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

Rumble::~Rumble() {
    if (controller) SDL_GameControllerClose(controller);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Rumble::Adopt(int deviceIndex) {
    if (controller) SDL_GameControllerClose(controller);
    controller = SDL_GameControllerOpen(deviceIndex);
}

void Rumble::Play(const Haptics::Vibration& vibration) {
    if (!controller) return;
    // Frequency splits the strength between the low motor and the high one: strength 1 at
    // frequency 0.25 gives them 49151 and 16383.
    const float power = vibration.strength * SDL_MAX_UINT16;
    SDL_GameControllerRumble(controller, Uint16(power * (1 - vibration.frequency)), Uint16(power * vibration.frequency),
                             Uint32(vibration.seconds * 1000));
}

}  // namespace Engine::Platform
