#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/math/color.h"
#include "engine/core/math/math.h"
#include "engine/core/ref.h"

union SDL_Event;

namespace Engine {

namespace Platform {

class GlWindow;
class Rumble;

/// The player's window and the frame loop in it. Make it before the world, which needs its graphics to the last.
class Window : public Tracked {
public:
    struct Settings {
        std::string title;
        /// Zero for the usual size, or less on a display that is too low for it.
        int width = 0;
        int height = 0;
        /// Of the bars beside the screen in a wide window.
        Color barColor;
    };

    /// The least that the window can be; it may be resized down to this and no further.
    static constexpr int SmallestWidth = 180;
    static constexpr int SmallestHeight = 320;

    /// Throws `GraphicsError`.
    explicit Window(const Settings& settings);

    /// What the window opens at for the size that `settings` asks: a side shorter than the window's least is made
    /// that long, with a warning that says so. Zero for the usual size.
    static std::pair<int, int> OpeningSize(const Settings& settings);
    ~Window() override;

    /// Gives the current world this window's size, and the real device, clock, motor and browser.
    void Connect();
    /// Runs frames until the window is closed, the process is told to end or the game asks to quit.
    void Run();

private:
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void FollowSize();
    void FollowTextEntry();
    void PaintBars() const;
    Vec2 ToScreen(int x, int y) const;

    Color barColor;
    std::unique_ptr<GlWindow> window;
    std::unique_ptr<Rumble> rumble;
};

/// The system's place for that app's saved data. Throws `StorageError`.
std::string UserDataFolder(const std::string& appName);

}  // namespace Platform
}  // namespace Engine
