#include "engine/platform/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/time/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "engine/platform/display_loss.h"
#include "engine/platform/gl_window.h"
#include "engine/platform/graphics.h"
#include "engine/platform/platform.h"
#include "engine/platform/rumble.h"
#include "engine/platform/screen.h"
#include "engine/storage/data_folder.h"

namespace Engine::Platform {
namespace {

/// Leaves room for the title bar.
constexpr float LargestShareOfDisplay = 0.92f;
constexpr int PausedPollMilliseconds = 100;
/// A frame this near to the target length counts as exactly that long, or timer noise would make the fixed steps
/// stutter.
constexpr float FrameJitter = 0.15f;

/// Holds the frames to the target rate and measures them.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the last.
    float Await() {
        const float period = TargetFrameRate() > 0 ? 1.f / TargetFrameRate() : 0;
        due = std::max(due + std::chrono::duration_cast<Timer::duration>(Seconds(period)), Timer::now());
        std::this_thread::sleep_until(due);
        const auto now = Timer::now();
        const float seconds = Seconds(now - std::exchange(last, now)).count();
        return std::abs(seconds - period) < period * FrameJitter ? period : seconds;
    }

private:
    using Timer = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;

    Timer::time_point last = Timer::now();
    Timer::time_point due = last;
};

volatile std::sig_atomic_t hungUp = 0;

void OnHangUp(int) {
    hungUp = 1;
}

/// SDL turns SIGTERM and SIGINT into a quit. A hang-up, as when the terminal or the login that started the game
/// ends, asks as much; left alone it would end the process with nothing saved. One that is ignored stays so.
void QuitOnHangUp() {
    struct sigaction current {};
    if (sigaction(SIGHUP, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) return;
    struct sigaction hangUp {};
    hangUp.sa_handler = OnHangUp;
    sigemptyset(&hangUp.sa_mask);
    sigaction(SIGHUP, &hangUp, nullptr);
}

/// Left to itself SDL would fall back on a driver that shows nothing, and the game would run unseen.
void ChooseVideoDriver() {
    if (SDL_getenv("SDL_VIDEODRIVER")) return;
    const auto isSet = [](const char* name) { return SDL_getenv(name) && *SDL_getenv(name); };
    const bool x11 = isSet("DISPLAY");
    const bool wayland = isSet("WAYLAND_DISPLAY");
    if (!x11 && !wayland) throw GraphicsError("There is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland");
}

void FitToDisplay(SDL_Window* window) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &usable) != 0) return;
    const int height = std::min(Screen::DefaultHeight, int(usable.h * LargestShareOfDisplay));
    SDL_SetWindowSize(window, height * Screen::DefaultWidth / Screen::DefaultHeight, height);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

}  // namespace

std::pair<int, int> Window::OpeningSize(const Settings& settings) {
    if (settings.width <= 0 || settings.height <= 0) return {0, 0};
    const int width = std::max(settings.width, SmallestWidth);
    const int height = std::max(settings.height, SmallestHeight);
    if (width != settings.width || height != settings.height)
        Log::Warning("The window is at least {}x{}: {}x{} becomes {}x{}", SmallestWidth, SmallestHeight, settings.width,
                     settings.height, width, height);
    return {width, height};
}

Window::Window(const Settings& settings) : barColor(settings.barColor) {
    ChooseVideoDriver();
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const auto [width, height] = OpeningSize(settings);
    const bool sized = width > 0;
    window = std::make_unique<GlWindow>(settings.title.c_str(), sized ? width : Screen::DefaultWidth,
                                        sized ? height : Screen::DefaultHeight,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    SDL_SetWindowMinimumSize(window->Handle(), SmallestWidth, SmallestHeight);
    if (!sized) FitToDisplay(window->Handle());
    SDL_GL_SetSwapInterval(1);
    rumble = std::make_unique<Rumble>();
    CatchDisplayLoss(window->Handle());
    QuitOnHangUp();
}

Window::~Window() = default;

void Window::Connect() {
    FollowSize();
    Clock::FollowSystem();
    Use<Device>().Probe();
    Haptics::MotorChanged().Subscribe(*this, [this](const Haptics::Vibration& vibration) { rumble->Play(vibration); });
    // The desktop's own opener, which knows the player's browser. It is looked for at each link, so that one installed
    // while the game runs is used.
    SetOpener([](const std::string& url) { return OpenWith("xdg-open", url); });
}

void Window::Run() {
    World& world = World::Current();
    SDL_ShowWindow(window->Handle());
    FramePacer pacer;
    while (!world.IsQuitRequested()) {
        if (hungUp) {
            world.RequestQuit();
            continue;
        }
        SDL_Event event;
        if (world.IsPaused()) {
            if (SDL_WaitEventTimeout(&event, PausedPollMilliseconds)) Handle(event);
            pacer = {};
            continue;
        }

        const float seconds = pacer.Await();
        while (SDL_PollEvent(&event)) Handle(event);
        if (world.IsPaused()) continue;

        const bool draw = Time::FrameCount() % RenderFrameInterval() == 0;
        if (draw) PaintBars();
        world.RunFrame(seconds, draw);
        if (draw) SDL_GL_SwapWindow(window->Handle());
        FollowTextEntry();
    }
    Quit();
}

void Window::FollowSize() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window->Handle(), &width, &height);
    Log::Guarded([&] { Screen::SetWindowSize(width, height); });
}

void Window::FollowTextEntry() {
    if (Input::IsTextEntryActive() == bool(SDL_IsTextInputActive())) return;
    Input::IsTextEntryActive() ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::PaintBars() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(barColor.r, barColor.g, barColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

std::string UserDataFolder(const std::string& appName) {
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath(nullptr, appName.c_str()), SDL_free);
    if (!path) throw StorageError(fmt::format("There is no folder to save in: {}", SDL_GetError()));
    return path.get();
}

}  // namespace Engine::Platform
