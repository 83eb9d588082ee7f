/*
 * Carries SDL's events into the engine: the mouse becomes a finger, keys and text become input,
 * and window events change the size or the background state. Handle picks the path by the event's
 * type. Positions first go through ToScreen, from window points with y down to screen pixels with
 * y up.
 */
#include <SDL.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/gl_window.h"
#include "engine/platform/platform.h"
#include "engine/platform/rumble.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"

namespace Engine::Platform {
namespace {

void HandleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym;
    const auto key = code == SDLK_AC_BACK    ? Key::Back
                     : code == SDLK_KP_ENTER ? Key::Enter
                                             : Input::KeyNamed(SDL_GetKeyName(code));
    // Holding Escape must not close one screen after another.
    if (!key || (event.repeat && key != Key::Backspace)) return;
    // Repeats of Backspace get this far, so holding it presses it again and again.
    event.state == SDL_PRESSED ? Input::PressKey(*key) : Input::ReleaseKey(*key);
}

}  // namespace

// SDL reports the first finger on a touch screen as the left mouse button, and SIGTERM and SIGINT as a quit.
void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return World::Current().RequestQuit();
        case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event);
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            // A press on the side bars is dropped.
            if (const Vec2 point = ToScreen(event.button.x, event.button.y); Rect{{}, Screen::Size()}.Contains(point))
                Input::PressFinger(point);
            return;
        case SDL_MOUSEMOTION:
            // A drag may leave the screen, so its position is held to the edge instead of dropped.
            return Input::MoveFinger(glm::clamp(ToScreen(event.motion.x, event.motion.y), Vec2(0), Screen::Size()));
        case SDL_MOUSEBUTTONUP:
            // Lifts wherever the pointer is, or a drag that ends over a bar would leave the finger
            // down.
            if (event.button.button == SDL_BUTTON_LEFT) Input::LiftFinger();
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event.key);
        case SDL_TEXTINPUT: return Input::Type(event.text.text);
        // For this event `which` is a device index, as SDL_GameControllerOpen wants, and not an
        // instance id.
        case SDL_CONTROLLERDEVICEADDED: return rumble->Adopt(event.cdevice.which);
    }
}

void Window::HandleWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return FollowSize();
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return SetInBackground(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return SetInBackground(false);
    }
}

Vec2 Window::ToScreen(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window->Handle(), &width, &height);
    // The window's size is in points, the screen's in drawable pixels: 960 points over 1920 pixels
    // make 2 pixels a point.
    const float pixelsPerPoint = float(Screen::Height()) / std::max(height, 1);
    return Vec2(x, height - y) * pixelsPerPoint - Screen::AreaInWindow().min;
}

}  // namespace Engine::Platform
