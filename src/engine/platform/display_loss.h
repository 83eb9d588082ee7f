#pragma once

/// An X display ends the process by itself when the connection or the window is lost (as when another program
/// destroys the window). This gives the game the same last words as any other way out.
namespace Engine::Platform {

/// Call once the window is open. It does nothing unless the window is on X.
void CatchDisplayLoss();
/// Quits as the app does, once, and saves. For a way out that ends the process straight after.
void QuitBeforeForcedExit();

}  // namespace Engine::Platform
