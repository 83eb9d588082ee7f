/*
 * Runs a program as a child and talks to it over two pipes, one line out for each command and one
 * line back. Ask writes the command and ReadLine collects the answer, killing a child that stalls
 * if a watch is set. Finish closes the input, reaps the child and keeps its status, which is also
 * what IsRunning goes by: a child that has exited by itself still counts as running until Finish
 * is called.
 */
#include "play/driver_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/storage/files.h"
#include "support/stall_watch.h"

namespace Testing {

DriverProcess::DriverProcess(const std::vector<std::string>& arguments, const std::string& timeZone,
                             const std::string& program, const std::string& errors) {
    std::string path = program.empty() ? Engine::Files::ExecutableFolder() + "/gonflo-drive" : program;
    std::vector<char*> words{path.data()};
    // These pointers lead into the strings of `path` and `arguments`, which have to outlive the
    // call to execv.
    for (const std::string& argument : arguments) words.push_back(const_cast<char*>(argument.c_str()));
    words.push_back(nullptr);

    int input[2];
    int output[2];
    // O_CLOEXEC closes the original ends in the child at execv, while the copies that dup2 makes
    // stay open. Otherwise the child would hold the writing end of its own input and never see
    // that end.
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0 || (process = fork()) < 0)
        throw std::system_error(errno, std::generic_category(), "Could not start the driver");
    if (process == 0) {
        dup2(input[0], STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        if (!errors.empty()) {
            const int file = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (file < 0) _exit(127);
            dup2(file, STDERR_FILENO);
        }
        setenv("TZ", timeZone.c_str(), true);
        execv(words[0], words.data());
        // Reached only when execv failed. _exit skips the exit handlers and buffers copied from
        // the parent, and Finish then returns 127.
        _exit(127);
    }
    close(input[0]);
    // While the parent held this end open, reading the answers would never come to an end.
    close(output[1]);
    commands = fdopen(input[1], "w");
    answers = output[0];
    // Writing to a child that has gone now fails with an error, which Ask turns into an exception,
    // rather than ending the whole test program.
    std::signal(SIGPIPE, SIG_IGN);
}

DriverProcess::~DriverProcess() {
    Kill();
}

Engine::Json DriverProcess::Ask(const std::string& command) {
    std::optional<std::string> line;
    // Without the flush the command could stay in the buffer, with both sides waiting for each
    // other.
    if (IsRunning() && std::fputs((command + '\n').c_str(), commands) >= 0 && std::fflush(commands) == 0)
        line = ReadLine();
    if (hung) {
        Finish();
        throw std::runtime_error(
            fmt::format("The driver stood still for {} s without answering \"{}\"", hangSeconds, command));
    }
    if (!line || line->empty())
        throw std::runtime_error(fmt::format("The driver ended with {} at \"{}\"", Finish(), command));
    return Engine::Json::Parse(*line, command);
}

std::optional<std::string> DriverProcess::ReadLine() {
    // How often a driver that is slow to answer is looked at.
    constexpr int LookMilliseconds = 100;
    std::optional<StallWatch> watch;
    if (hangSeconds > 0) watch.emplace(process, hangSeconds);
    while (unread.find('\n') == std::string::npos) {
        if (watch) {
            pollfd ready{answers, POLLIN, 0};
            const int polled = poll(&ready, 1, LookMilliseconds);
            if (polled < 0 && errno == EINTR) continue;
            // Silence alone is no hang: the watch is asked after each 100 ms without output, and a
            // child that still works is waited for.
            if (polled == 0 && !watch->Stalled()) continue;
            if (polled == 0) {
                hung = true;
                kill(process, SIGKILL);
                return std::nullopt;
            }
        }
        char block[65536];
        const ssize_t count = read(answers, block, sizeof block);
        if (count == 0 || (count < 0 && errno != EINTR)) return std::nullopt;
        if (count > 0) unread.append(block, count);
    }
    const std::size_t end = unread.find('\n');
    std::string line = unread.substr(0, end);
    // One read may bring several lines or part of one. From "{}" and a newline followed by "{",
    // the first is returned and the "{" waits here for the rest.
    unread.erase(0, end + 1);
    return line;
}

int DriverProcess::Finish() {
    // Makes a second call harmless: the stream is closed and the child reaped once, and later
    // calls repeat the status.
    if (status) return *status;
    std::fclose(commands);
    // Its answers end as it does, which it must not stand still before either.
    if (hangSeconds > 0)
        while (ReadLine()) {
        }
    int outcome = 0;
    waitpid(process, &outcome, 0);
    close(answers);
    // A child ended by SIGKILL, signal 9, gives 137.
    return status.emplace(WIFEXITED(outcome) ? WEXITSTATUS(outcome) : 128 + WTERMSIG(outcome));
}

void DriverProcess::LimitFileSize(unsigned long bytes) {
    rlimit limit;
    if (prlimit(process, RLIMIT_FSIZE, nullptr, &limit) != 0) throw std::system_error(errno, std::generic_category());
    // Only the soft limit changes. The hard one stays, so that the bound can be raised again
    // later.
    limit.rlim_cur = bytes;
    if (prlimit(process, RLIMIT_FSIZE, &limit, nullptr) != 0) throw std::system_error(errno, std::generic_category());
}

void DriverProcess::Kill() {
    if (IsRunning()) kill(process, SIGKILL);
    Finish();
}

}  // namespace Testing
