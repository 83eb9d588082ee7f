#pragma once

#include <functional>
#include <optional>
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
/// The `file://` link to a file of the game's content, given by its path under content/, wherever the game is
/// installed. None, with a warning, for a path that leads to no such file.
std::optional<std::string> ResourceLink(std::string_view path);
/// Asks the system to open a web link, or a link that `ResourceLink` gave, in the program that shows it. Refuses with a
/// warning any other. It raises `UrlOpened`, and then hands the link to the opener: false where it was refused or the
/// opener could not take it.
bool OpenUrl(const std::string& url);
/// What hands a link to the system; the window sets one. Without one a link is only announced, and counts as opened.
void SetOpener(std::function<bool(const std::string& url)> opener);
/// Starts `program`, found as the shell would find it, with `url` as its single argument and no shell between, and
/// does not wait for it. False, with a warning, where it cannot be started.
bool OpenWith(const std::string& program, const std::string& url);
Event<const std::string&>& UrlOpened();

/// For whoever runs the frames. Each sends the world's notices, and then saves whatever their listeners changed.
/// Going to the background also takes the finger off the screen and stops the motor.
void SetInBackground(bool inBackground);
void Quit();

}  // namespace Engine::Platform
