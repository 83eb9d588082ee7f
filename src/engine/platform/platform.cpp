#include "engine/platform/platform.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <set>
#include <vector>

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
    std::function<bool(const std::string&)> opener;
    /// The links that `ResourceLink` gave: those alone are opened among links to files.
    std::set<std::string> resourceLinks;
    /// The openers that have been started, until they are seen to have ended.
    std::vector<pid_t> started;
};

/// Collects the openers that have ended, so that none is left behind as a zombie; the game never waits for one.
void CollectEnded(State& state) {
    std::erase_if(state.started, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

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

std::optional<std::string> ResourceLink(std::string_view path) {
    const std::optional<std::string> location = Resources::Locate(path);
    if (!location) {
        Log::Warning("Not a file of the game's: {}", path);
        return std::nullopt;
    }
    std::string link = "file://";
    for (const char c : std::filesystem::absolute(*location).lexically_normal().string()) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || std::string_view("/-._~").find(c) != std::string_view::npos)
            link += c;
        else
            link += fmt::format("%{:02X}", byte);
    }
    Use<State>().resourceLinks.insert(link);
    return link;
}

bool OpenUrl(const std::string& url) {
    State& state = Use<State>();
    if (!IsWebLink(url) && !state.resourceLinks.contains(url)) {
        Log::Warning("Not a link that can be opened: {}", url);
        return false;
    }
    UrlOpened().Raise(url);
    return !state.opener || state.opener(url);
}

void SetOpener(std::function<bool(const std::string&)> opener) {
    Use<State>().opener = std::move(opener);
}

bool OpenWith(const std::string& program, const std::string& url) {
    State& state = Use<State>();
    CollectEnded(state);
    // The opener reads nothing from the game's own input, which may be a driver's commands.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    std::string name = program;
    std::string argument = url;
    char* const arguments[] = {name.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        Log::Warning("Could not open {}: {} cannot be started ({})", url, program, std::strerror(error));
        return false;
    }
    state.started.push_back(pid);
    return true;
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
