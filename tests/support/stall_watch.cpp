#include "support/stall_watch.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace Testing {

StallWatch::StallWatch(pid_t process, float idleSeconds, pid_t thread)
    : statPath(fmt::format("/proc/{}/task/{}/stat", process, thread ? thread : process)),
      idle(idleSeconds),
      ticks(Ticks()) {}

bool StallWatch::Stalled() {
    const std::optional<long long> now = Ticks();
    if (!now) return false;
    if (now != ticks) {
        ticks = now;
        lastRan = Clock::now();
        return false;
    }
    return Clock::now() - lastRan >= idle;
}

std::optional<long long> StallWatch::Ticks() const {
    std::ifstream file(statPath);
    std::string line;
    if (!std::getline(file, line)) return std::nullopt;
    // The name in parentheses may hold spaces; the fields after it are the state, then ten numbers, then the time in
    // user and in system mode.
    const std::size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos) return std::nullopt;
    std::istringstream fields(line.substr(nameEnd + 1));
    std::string skipped;
    for (int field = 0; field < 11; ++field) fields >> skipped;
    long long user = 0, system = 0;
    if (!(fields >> user >> system)) return std::nullopt;
    return user + system;
}

}  // namespace Testing
