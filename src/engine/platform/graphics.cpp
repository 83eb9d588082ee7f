#include "engine/platform/graphics.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

#include "engine/platform/gl_window.h"
#include "engine/platform/screen.h"

namespace Engine::Platform {
namespace {

/// A context with no display, and a framebuffer in it that stands for the screen.
class Offscreen {
public:
    Offscreen() {
        glGenFramebuffers(1, &surface.framebuffer);
        glGenRenderbuffers(1, &pixels);
    }

    Surface Fit(int width, int height) {
        if (width == surface.width && height == surface.height) return surface;
        GLint bound = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
        glBindRenderbuffer(GL_RENDERBUFFER, pixels);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, surface.framebuffer);
        glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pixels);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, bound);
        surface.width = width;
        surface.height = height;
        return surface;
    }

private:
    GlWindow window{"", 1, 1, SDL_WINDOW_HIDDEN};
    Surface surface;
    GLuint pixels = 0;
};

// Making a context takes long, so one serves every world of the process. It is never freed: at exit the graphics driver
// may be gone before a static's destructor runs.
Offscreen* offscreen = nullptr;

/// Textures and rasterised art come and go in blocks of megabytes. Taken from the heap, a freed block stays with the
/// process while anything lies above it; mapped on its own, it goes back to the system at once. Fixing the threshold at
/// its usual value also keeps it from rising after each such block.
void KeepLargeBlocksApart() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace

GlWindow::GlWindow(const char* title, int width, int height, unsigned flags) {
    KeepLargeBlocksApart();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw GraphicsError(fmt::format("Cannot reach the display: {}", SDL_GetError()));
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              flags | SDL_WINDOW_OPENGL);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) {
        const std::string reason = SDL_GetError();
        Close();
        throw GraphicsError("OpenGL ES 3 is not available: " + reason);
    }
}

GlWindow::~GlWindow() {
    Close();
}

void GlWindow::Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void EnsureGraphics() {
    if (SDL_GL_GetCurrentContext()) return;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL would turn SIGTERM into an event that nobody here reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    offscreen = new Offscreen;
}

Surface ScreenSurface() {
    EnsureGraphics();
    if (offscreen) return offscreen->Fit(Screen::Width(), Screen::Height());
    const Vec2 corner = Screen::AreaInWindow().min;
    return {0, int(corner.x), int(corner.y), Screen::Width(), Screen::Height()};
}

}  // namespace Engine::Platform
