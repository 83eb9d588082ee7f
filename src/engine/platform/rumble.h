#pragma once

#include <SDL.h>

#include "engine/platform/haptics.h"

namespace Engine::Platform {

/// The motors of the game controller that was plugged in last, if there is one.
class Rumble {
public:
    Rumble();
    Rumble(const Rumble&) = delete;
    ~Rumble();

    void Adopt(int deviceIndex);
    void Play(const Haptics::Vibration& vibration);

private:
    SDL_GameController* controller = nullptr;
};

}  // namespace Engine::Platform
