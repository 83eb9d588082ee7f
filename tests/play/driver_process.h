#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace Testing {

/// A running `gonflo-drive`, spoken to over pipes.
class DriverProcess {
public:
    /// Runs `program`, the build's own driver when it is empty. What it writes to standard error goes to the file
    /// `errors` when one is named.
    DriverProcess(const std::vector<std::string>& arguments, const std::string& timeZone,
                  const std::string& program = {}, const std::string& errors = {});
    DriverProcess(const DriverProcess&) = delete;
    ~DriverProcess();

    /// The answer to one command. Throws when the driver has gone, or has hung.
    Engine::Json Ask(const std::string& command);
    /// From now on a driver that stands still for that many seconds while a command waits for its answer, running
    /// not at all, is ended as hung: for a test that guards against a hang, so that it fails in seconds. A busy
    /// machine slows the game, but does not stop it. None when 0.
    void WatchForHangs(float seconds) { hangSeconds = seconds; }
    /// Ends its input and returns its exit status, or 128 plus the signal that ended it.
    int Finish();
    /// Gives it no chance to save.
    void Kill();
    /// Lets it write no file past `bytes`, as when the disk is full; `RLIM_INFINITY` lifts the bound again. It must
    /// have been started with SIGXFSZ ignored.
    void LimitFileSize(unsigned long bytes);
    bool IsRunning() const { return !status; }

private:
    /// The next line of its answers, or nothing once it has ended or took too long.
    std::optional<std::string> ReadLine();

    pid_t process = 0;
    std::FILE* commands = nullptr;
    int answers = -1;
    /// What was read of its answers past the last line taken.
    std::string unread;
    float hangSeconds = 0;
    bool hung = false;
    std::optional<int> status;
};

}  // namespace Testing
