#pragma once

#include <stdexcept>

namespace Engine::Platform {

/// There is no display, or no OpenGL ES 3. The message is fit to show to the player.
class GraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where a finished frame goes: a rectangle of `Screen::Size()` in an 8-bit colour framebuffer that has one sample and
/// no depth. The renderer draws into buffers of its own and copies the result here.
struct Surface {
    unsigned framebuffer = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Makes sure that an OpenGL ES 3 context is current: the window's, or else one that needs no display, made on the
/// first call. Either outlasts the world, so a service may free its GL objects in its destructor. Throws
/// `GraphicsError`.
void EnsureGraphics();
/// Ask for each frame: it follows the screen's size.
Surface ScreenSurface();

}  // namespace Engine::Platform
