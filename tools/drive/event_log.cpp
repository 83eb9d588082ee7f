/*
 * Gathers what the engine reports into one JSON array, in order of arrival, until Take hands it
 * over. The constructor subscribes to the log, sounds, haptics and opened links, and each handler
 * passes through Add. Take empties the array but not `sawException`, which main reads at the end
 * for the exit status.
 */
#include "drive/event_log.h"

#include "engine/audio/mixer.h"
#include "engine/platform/haptics.h"
#include "engine/platform/platform.h"

using namespace Engine;

namespace Drive {

EventLog::EventLog() {
    Log::Written().Subscribe(*this, [this](const Log::Entry& entry) {
        // Info entries are dropped, and warnings are recorded without being echoed.
        if (entry.level == Log::Level::Info) return;
        sawException |= entry.level == Log::Level::Exception;
        Add("log", entry.message, {{"level", Log::NameOf(entry.level)}});
        // A script that never asks for events should still learn why its run failed.
        if (entry.level != Log::Level::Warning) Log::LineToStandardError(entry.level, entry.message);
    });
    Use<Mixer>().played.Subscribe(*this, [this](const AudioClip& clip) { Add("sound", clip.name); });
    Haptics::Played().Subscribe(*this, [this](std::string_view name) { Add("haptic", name); });
    Platform::UrlOpened().Subscribe(*this, [this](const std::string& url) { Add("url", url); });
}

void EventLog::Add(std::string_view kind, std::string_view name, std::initializer_list<Json::Member> details) {
    Json event = Json::Object({{"kind", kind}, {"name", name}});
    for (const auto& [key, value] : details) event.Set(key, value);
    events.Push(std::move(event));
}

Json EventLog::Take() {
    // A fresh array is left behind, so no event is handed out twice.
    return std::exchange(events, Json::Array());
}

}  // namespace Drive
