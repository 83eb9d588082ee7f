#include "engine/platform/display_loss.h"

#include <SDL.h>
#include <X11/Xlib.h>

#include <cstring>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"

namespace Engine::Platform {
namespace {

XErrorHandler previousErrorHandler = nullptr;
XIOErrorHandler previousInputOutputErrorHandler = nullptr;

// Xlib forbids calling it back from here; quitting only raises the world's notices and writes the saved game.
int OnError(Display* display, XErrorEvent* error) {
    QuitBeforeForcedExit();
    return previousErrorHandler ? previousErrorHandler(display, error) : 0;
}

int OnInputOutputError(Display* display) {
    QuitBeforeForcedExit();
    return previousInputOutputErrorHandler ? previousInputOutputErrorHandler(display) : 0;
}

}  // namespace

void CatchDisplayLoss() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0 || previousErrorHandler) return;
    previousErrorHandler = XSetErrorHandler(OnError);
    previousInputOutputErrorHandler = XSetIOErrorHandler(OnInputOutputError);
}

void QuitBeforeForcedExit() {
    if (!World::Exists()) return;
    Log::Warning("The window was lost, so the game quits");
    Quit();
}

}  // namespace Engine::Platform
