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
        fmt::print(stderr, "{}: {}\n", NameOf(level), message);
    }
}

const char* NameOf(Level level) {
    constexpr const char* Names[] = {"info", "warning", "error", "exception"};
    return Names[int(level)];
}

}  // namespace Engine::Log
