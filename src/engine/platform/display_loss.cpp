/*
 * Hooks Xlib's two error handlers so that losing the window or the connection quits and saves the
 * game first. Protocol errors are sorted by code and resource: loss of the game's window goes on
 * to the earlier handler, and others are logged and dropped. A broken connection skips that
 * choice.
 */
#include "engine/platform/display_loss.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <bitset>
#include <cstring>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"

namespace Engine::Platform {
namespace {

// Keeps the header's numbers equal to Xlib's without including Xlib there.
static_assert(NoSuchWindowError == BadWindow && NoSuchDrawableError == BadDrawable);

XErrorHandler previousErrorHandler = nullptr;
XIOErrorHandler previousInputOutputErrorHandler = nullptr;
::Window gameWindow = 0;

// Xlib forbids calling it back from here; quitting only raises the world's notices and writes the saved game.
int OnError(Display* display, XErrorEvent* error) {
    if (!AnswerWindowSystemError(error->error_code, error->resourceid, gameWindow)) return 0;
    return previousErrorHandler ? previousErrorHandler(display, error) : 0;
}

int OnInputOutputError(Display* display) {
    // This must come first, because Xlib ends the process once an input/output error handler
    // returns.
    QuitBeforeForcedExit();
    return previousInputOutputErrorHandler ? previousInputOutputErrorHandler(display) : 0;
}

}  // namespace

void CatchDisplayLoss(SDL_Window* window) {
    const char* driver = SDL_GetCurrentVideoDriver();
    // A second call would store `OnError` as its own predecessor, and it would then call itself
    // without end.
    if (!driver || std::strcmp(driver, "x11") != 0 || previousErrorHandler) return;
    SDL_SysWMinfo info;
    // SDL needs the version filled in before it is asked for the window's details.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) gameWindow = info.info.x11.window;
    previousErrorHandler = XSetErrorHandler(OnError);
    previousInputOutputErrorHandler = XSetIOErrorHandler(OnInputOutputError);
}

void QuitBeforeForcedExit() {
    if (!World::Exists()) return;
    Log::Warning("The window was lost, so the game quits");
    Quit();
}

bool AnswerWindowSystemError(int code, unsigned long resource, unsigned long window) {
    // A `window` of 0 means that no handle was obtained, so it matches nothing.
    if ((code == NoSuchWindowError || code == NoSuchDrawableError) && resource == window && window != 0) {
        QuitBeforeForcedExit();
        return true;
    }
    // Most are of no consequence, and the window system would otherwise end the process over any of them.
    static std::bitset<256> logged;
    // The range is tested first because `bitset::test` throws outside it.
    if (code >= 0 && code < int(logged.size()) && !logged.test(code)) {
        logged.set(code);
        Log::Warning("The window system refused a request (error {} about {:#x}), and the game goes on", code,
                     resource);
    }
    return false;
}

}  // namespace Engine::Platform
