#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"

namespace Engine::Http {

struct Response {
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// Why no answer came: no route, no such host, a bad certificate, the time-out. Empty when one did.
    std::string error;

    /// An answer with any status, 404 and 500 too, is no connection error.
    bool IsConnectionError() const { return status == 0; }
    bool IsSuccess() const { return status >= 200 && status < 300; }
};

/// Starts a GET of an http or https URL, following redirects and verifying certificates. `done` is called once, at the
/// start of a later frame; if `owner` is destroyed first the request is dropped. The time-out is in real seconds.
void Get(const Tracked& owner, const std::string& url, float timeoutSeconds, std::function<void(const Response&)> done);

/// How many requests wait for their answer.
int PendingCount();
/// Blocks until every request has its answer or has timed out; the next frame delivers them. For runs whose frames take
/// no real time, where an answer would otherwise come at a frame that depends on the machine.
void WaitForAnswers();

}  // namespace Engine::Http
