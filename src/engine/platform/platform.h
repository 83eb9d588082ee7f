#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace Engine::Platform {

/// Frames a second that the window aims for; 60 at first. Zero or less leaves the pace to the display.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
/// The window draws one frame in this many; 1 at first.
int RenderFrameInterval();
void SetRenderFrameInterval(int frames);

/// Whether `url` is an http or https address with no blank or control character in it.
bool IsWebLink(const std::string& url);
/// Opens a web link in the system's browser, and refuses with a warning what `IsWebLink` does not take. The window
/// hands the address to the system's opener as a single argument, with no shell between; without a window it only
/// raises `UrlOpened`.
void OpenUrl(const std::string& url);
/// Opens a file of the game's content, given by its path under content/, in the system's viewer for it: it raises
/// `UrlOpened` with a `file://` link to where the file lies, wherever the game is installed. Refuses with a warning a
/// path that leads to no such file.
void OpenResource(std::string_view path);
Event<const std::string&>& UrlOpened();

/// For whoever runs the frames. Each sends the world's notices, and then saves whatever their listeners changed.
/// Going to the background also takes the finger off the screen and stops the motor.
void SetInBackground(bool inBackground);
void Quit();

}  // namespace Engine::Platform
