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

    /// The answer to one command. Throws when the driver has gone.
    Engine::Json Ask(const std::string& command);
    /// Ends its input and returns its exit status, or 128 plus the signal that ended it.
    int Finish();
    /// Gives it no chance to save.
    void Kill();
    /// Lets it write no file past `bytes`, as when the disk is full; `RLIM_INFINITY` lifts the bound again. It must
    /// have been started with SIGXFSZ ignored.
    void LimitFileSize(unsigned long bytes);
    bool IsRunning() const { return !status; }

private:
    pid_t process = 0;
    std::FILE* commands = nullptr;
    std::FILE* answers = nullptr;
    std::optional<int> status;
};

}  // namespace Testing
