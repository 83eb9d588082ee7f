#include "engine/platform/platform.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/haptics.h"
#include "engine/storage/prefs.h"
#include "engine/storage/resources.h"

namespace Engine::Platform {
namespace {

struct State {
    int targetFrameRate = 60;
    int renderFrameInterval = 1;
    Event<const std::string&> urlOpened;
};

}  // namespace

int TargetFrameRate() {
    return Use<State>().targetFrameRate;
}
void SetTargetFrameRate(int framesPerSecond) {
    Use<State>().targetFrameRate = framesPerSecond;
}
int RenderFrameInterval() {
    return Use<State>().renderFrameInterval;
}
void SetRenderFrameInterval(int frames) {
    Use<State>().renderFrameInterval = std::max(frames, 1);
}

bool IsWebLink(const std::string& url) {
    // The system's opener would as gladly run a local file or another program's scheme. A blank or a control
    // character has no place in an address, and would let one link pass for another in what the player is told.
    const auto plain = [](char c) { return static_cast<unsigned char>(c) > ' ' && c != '\x7f'; };
    for (const std::string_view scheme : {"https://", "http://"})
        if (url.starts_with(scheme)) return url.size() > scheme.size() && std::ranges::all_of(url, plain);
    return false;
}

void OpenUrl(const std::string& url) {
    if (IsWebLink(url))
        UrlOpened().Raise(url);
    else
        Log::Warning("Not a link that can be opened: {}", url);
}

void OpenResource(std::string_view path) {
    const std::optional<std::string> location = Resources::Locate(path);
    if (!location) return Log::Warning("Not a file of the game's: {}", path);
    std::string link = "file://";
    for (const char c : std::filesystem::absolute(*location).lexically_normal().string()) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || std::string_view("/-._~").find(c) != std::string_view::npos)
            link += c;
        else
            link += fmt::format("%{:02X}", byte);
    }
    UrlOpened().Raise(link);
}

Event<const std::string&>& UrlOpened() {
    return Use<State>().urlOpened;
}

void SetInBackground(bool inBackground) {
    World::Current().SetPaused(inBackground);
    if (!inBackground) return;
    Input::CancelFinger();
    Haptics::Stop();
    Prefs::Flush();
}

void Quit() {
    World::Current().Quit();
    Prefs::Flush();
}

}  // namespace Engine::Platform
