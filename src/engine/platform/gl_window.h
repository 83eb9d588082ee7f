#pragma once

struct SDL_Window;

namespace Engine::Platform {

/// An SDL window whose OpenGL ES 3 context is current, with the video system that it needs. There is one at a time.
class GlWindow {
public:
    /// `flags` are SDL's. Throws `GraphicsError`.
    GlWindow(const char* title, int width, int height, unsigned flags);
    GlWindow(const GlWindow&) = delete;
    ~GlWindow();

    SDL_Window* Handle() const { return window; }

private:
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace Engine::Platform
