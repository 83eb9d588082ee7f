#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Testing {

/// A real HTTP server on a free port of the loopback address. A path that it was not given gets a 404.
class LoopbackServer {
public:
    enum class Mood {
        Answering,
        /// Takes the request and says nothing, until the client gives up.
        Silent,
        HangingUp,
    };

    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:port", with no slash at its end.
    const std::string& Address() const { return address; }
    void Serve(std::string path, std::string body);
    void SetMood(Mood mood);
    /// Connections are refused from now on.
    void Stop();
    /// The paths asked for since the last call.
    std::vector<std::string> TakeRequests();

private:
    void Run();
    void Handle(int connection);

    int listener;
    std::string address;
    std::thread thread;
    std::vector<int> unanswered;

    std::mutex mutex;
    std::map<std::string, std::string> pages;
    std::vector<std::string> requests;
    Mood mood = Mood::Answering;
};

}  // namespace Testing
