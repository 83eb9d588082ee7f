#include "engine/core/log.h"

#include <cstdio>

namespace Engine::Log {

Event<const Entry&>& Written() {
    // Not a world service: launching and shutting down have things to say too.
    static Event<const Entry&> written;
    return written;
}

void Write(Level level, std::string message) {
    if (Written().HasListeners()) {
        Written().Raise({level, std::move(message)});
    } else if (level != Level::Info) {
        LineToStandardError(level, message);
    }
}

void ToStandardError(std::string_view text) noexcept {
    // Unlike a formatted print, a short write is not an error here: the stream is left as it is, for the next line.
    if (std::fwrite(text.data(), 1, text.size(), stderr) < text.size()) std::clearerr(stderr);
}

void LineToStandardError(Level level, std::string_view message) noexcept {
    const std::string_view name = NameOf(level);
    std::string line;
    try {
        line.reserve(name.size() + message.size() + 3);
        line.append(name).append(": ").append(message).append("\n");
    } catch (const std::bad_alloc&) {
        return;
    }
    ToStandardError(line);
}

const char* NameOf(Level level) {
    constexpr const char* Names[] = {"info", "warning", "error", "exception"};
    return Names[int(level)];
}

}  // namespace Engine::Log
