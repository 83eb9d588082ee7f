#pragma once

#include <string_view>

#include "engine/core/json.h"
#include "engine/core/ref.h"

namespace Drive {

/// What the game has told the outside world: analytics, ads, sounds, haptics, links, complaints.
class EventLog : public Engine::Tracked {
public:
    /// Listens to the engine. Make it before the game is launched, so that it misses nothing.
    EventLog();

    /// `details` are further members of the event.
    void Add(std::string_view kind, std::string_view name, std::initializer_list<Engine::Json::Member> details = {});
    /// Adds an event that already has its kind and its name.
    void Record(const Engine::Json& event) { events.Push(event); }
    /// All since the last call, in order.
    Engine::Json Take();
    bool SawException() const { return sawException; }

private:
    Engine::Json events = Engine::Json::Array();
    bool sawException = false;
};

}  // namespace Drive
