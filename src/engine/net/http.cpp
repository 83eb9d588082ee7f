/*
 * Runs HTTP GETs on one libcurl multi handle, held by a client that belongs to the current world
 * and works without a thread of its own. `Get` adds a request to the client's list; in
 * `Phase::UiInput` the client moves the transfers on, marks the finished ones and calls their
 * callbacks. A request whose owner is gone leaves the list unanswered, which ends its transfer.
 * `WaitForAnswers` moves transfers on too but calls nothing back, so callbacks run only from the
 * scheduled step.
 */
#include "engine/net/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace Engine::Http {
namespace {

constexpr const char* Protocols = "http,https";
constexpr long MostRedirects = 8;
constexpr std::size_t LargestBody = 16 << 20;
// Applied before the conversion to milliseconds, so that a huge or infinite time-out cannot
// overflow a `long`: 3600 s becomes 3,600,000 ms.
constexpr float LongestTimeoutSeconds = 3600;
constexpr int PollMilliseconds = 100;

// libcurl calls this for each chunk of the body. Returning less than `size` makes it abort the
// transfer, so a body that would pass 16 MiB ends as an error and not as a cut-off answer.
std::size_t AppendToBody(char* data, std::size_t, std::size_t size, std::string* body) {
    if (body->size() + size > LargestBody) return 0;
    body->append(data, size);
    return size;
}

// libcurl holds the address of this object and of its `response.body`, so a request must stay
// where it was built. That is why it cannot be copied and lives in a `std::list`.
struct Request {
    Ref<const Tracked> owner;
    std::function<void(const Response&)> done;
    Response response;
    bool finished = false;

    Request(CURLM* transfers, const std::string& url, float timeoutSeconds) : transfers(transfers) {
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, Protocols);
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MostRedirects);
        // They are libcurl's defaults, and stay so whatever the build of libcurl.
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
        // To libcurl a time-out of zero means none.
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS,
                         std::max(1L, long(std::min(timeoutSeconds, LongestTimeoutSeconds) * 1000)));
        // Or giving up on a name lookup would block the frame until the lookup returns.
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, AppendToBody);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &response.body);
        // Lets `Advance` find its way from a libcurl message back to the request.
        curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
        curl_multi_add_handle(transfers, handle);
    }
    Request(const Request&) = delete;
    ~Request() {
        curl_multi_remove_handle(transfers, handle);
        curl_easy_cleanup(handle);
    }

    // A failure replaces the whole response: a transfer that times out halfway through a 200
    // answer reports status 0 and an empty body.
    void Finish(CURLcode result) {
        finished = true;
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        if (result == CURLE_OK)
            response.status = int(status);
        else
            response = {.error = curl_easy_strerror(result)};
    }

private:
    CURLM* transfers;
    CURL* handle = curl_easy_init();
};

class Client : public Tracked {
public:
    Client() {
        World::Current().Schedule(Phase::UiInput, *this, [this] { Deliver(); });
    }

    Request& Start(const std::string& url, float timeoutSeconds) {
        return requests.emplace_back(transfers.get(), url, timeoutSeconds);
    }

    int PendingCount() const {
        return int(
            std::ranges::count_if(requests, [](const Request& request) { return request.owner && !request.finished; }));
    }

    // The poll returns early when a socket has news, so its 100 ms are only an upper bound. The
    // loop ends because each transfer has a time-out.
    void WaitForAnswers() {
        for (Advance(); PendingCount() > 0; Advance())
            curl_multi_poll(transfers.get(), nullptr, 0, PollMilliseconds, nullptr);
    }

private:
    void Advance() {
        requests.remove_if([](const Request& request) { return !request.owner; });
        if (requests.empty()) return;
        int count = 0;
        curl_multi_perform(transfers.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(transfers.get(), &count)) {
            Request* request = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
            request->Finish(message->data.result);
        }
    }

    void Deliver() {
        Advance();
        // They leave the list first, because a callback may start another request.
        std::list<Request> answered;
        // `next` steps on before the splice, which moves the node into the other list. Splicing
        // keeps the node's address, which libcurl still holds.
        for (auto next = requests.begin(); next != requests.end();)
            if (const auto request = next++; request->finished) answered.splice(answered.end(), requests, request);
        // The owner is checked again here, because an earlier callback in this loop may have
        // destroyed it.
        for (const Request& request : answered)
            if (request.owner) Log::Guarded([&] { request.done(request.response); });
    }

    // Declared before `requests` and so destroyed after it: each request's destructor still needs
    // the multi handle.
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> transfers{curl_multi_init(), curl_multi_cleanup};
    std::list<Request> requests;
};

}  // namespace

void Get(const Tracked& owner, const std::string& url, float timeoutSeconds,
         std::function<void(const Response&)> done) {
    Request& request = Use<Client>().Start(url, timeoutSeconds);
    // Filling these in after `Start` is early enough, since no transfer can finish before the next
    // `Advance`.
    request.owner = owner;
    request.done = std::move(done);
}

int PendingCount() {
    const Client* client = World::Current().Find<Client>();
    return client ? client->PendingCount() : 0;
}

void WaitForAnswers() {
    if (Client* client = World::Current().Find<Client>()) client->WaitForAnswers();
}

}  // namespace Engine::Http
