#include "engine/platform/platform.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/haptics.h"
#include "engine/storage/prefs.h"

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

void OpenUrl(const std::string& url) {
    // The system's opener would as gladly run a local file.
    if (url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:"))
        UrlOpened().Raise(url);
    else
        Log::Warning("Not a link that can be opened: {}", url);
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
