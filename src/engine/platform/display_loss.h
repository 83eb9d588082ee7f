#pragma once

struct SDL_Window;

/// An X display ends the process by itself when the connection or the window is lost (as when another program
/// destroys the window). This gives the game the same last words as any other way out.
namespace Engine::Platform {

/// The window system's codes for a request about a window, or a surface to draw on, that does not exist.
inline constexpr int NoSuchWindowError = 3;
inline constexpr int NoSuchDrawableError = 9;

/// Call once the window is open. It does nothing unless the window is on X.
void CatchDisplayLoss(SDL_Window* window);
/// Quits as the app does, once, and saves. For a way out that ends the process straight after.
void QuitBeforeForcedExit();
/// Answers an error that the window system reports about `resource`. One that says that `window` no longer exists
/// quits as above, and true is returned; any other is logged, once for each code, and the game goes on.
bool AnswerWindowSystemError(int code, unsigned long resource, unsigned long window);

}  // namespace Engine::Platform
