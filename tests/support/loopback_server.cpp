/*
 * Answers HTTP requests one after another on a background thread, so that a client can be tested
 * over real sockets. The constructor listens and then starts Run, which accepts connections until
 * Stop shuts the listener down. Handle notes the path and then answers, stays silent or hangs up,
 * by the mood. Pages, requests and mood are shared with the test's thread under the mutex; the
 * list of unanswered connections needs no lock, because the destructor reads it only after the
 * join.
 */
#include "support/loopback_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>

namespace Testing {
namespace {

/// The path of the request, once its whole head has arrived.
std::string ReadPath(int connection) {
    std::string head;
    // Reads byte by byte up to the blank line that ends the head. A client that closes early ends
    // the loop too, and the path may then be empty.
    for (char byte; !head.ends_with("\r\n\r\n") && recv(connection, &byte, 1, 0) == 1;) head += byte;
    std::string method, path;
    std::istringstream(head) >> method >> path;
    return path;
}

}  // namespace

LoopbackServer::LoopbackServer() : listener(socket(AF_INET, SOCK_STREAM, 0)) {
    // A proxy in the environment must not answer in this server's place.
    setenv("no_proxy", "127.0.0.1", 1);

    // The port stays zero, which lets the system choose a free one; getsockname then writes the
    // chosen port back into this structure.
    sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* name = reinterpret_cast<sockaddr*>(&local);
    socklen_t length = sizeof local;
    if (bind(listener, name, length) || listen(listener, SOMAXCONN) || getsockname(listener, name, &length))
        throw std::runtime_error("Cannot listen on the loopback address");
    address = fmt::format("http://127.0.0.1:{}", ntohs(local.sin_port));
    thread = std::thread(&LoopbackServer::Run, this);
}

LoopbackServer::~LoopbackServer() {
    // The thread must have ended before its connections and the listener are closed under it.
    Stop();
    for (int connection : unanswered) close(connection);
    close(listener);
}

void LoopbackServer::Stop() {
    // On Linux this wakes a blocked accept with an error, which ends Run. The joinable check lets
    // the destructor call Stop again after a test has.
    shutdown(listener, SHUT_RDWR);
    if (thread.joinable()) thread.join();
}

void LoopbackServer::Serve(std::string path, std::string body) {
    const std::lock_guard lock(mutex);
    pages[std::move(path)] = std::move(body);
}

void LoopbackServer::SetMood(Mood newMood) {
    const std::lock_guard lock(mutex);
    mood = newMood;
}

std::vector<std::string> LoopbackServer::TakeRequests() {
    const std::lock_guard lock(mutex);
    return std::exchange(requests, {});
}

void LoopbackServer::Run() {
    for (int connection; (connection = accept(listener, nullptr, nullptr)) >= 0;) Handle(connection);
}

void LoopbackServer::Handle(int connection) {
    const std::string path = ReadPath(connection);
    const std::lock_guard lock(mutex);
    requests.push_back(path);
    // The connection stays open, with no answer, until the destructor closes it.
    if (mood == Mood::Silent) return unanswered.push_back(connection);

    if (mood == Mood::Answering) {
        const bool found = pages.contains(path);
        const std::string body = found ? pages[path] : "Nothing here";
        const std::string answer = fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                                               found ? "200 OK" : "404 Not Found", body.size(), body);
        // Without MSG_NOSIGNAL a client that has already gone would end the whole test process
        // with SIGPIPE.
        send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
    }
    close(connection);
}

}  // namespace Testing
