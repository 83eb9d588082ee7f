#pragma once

#include <optional>
#include <string>

#include "engine/platform/date_time.h"

namespace Gonflo {

/// A local date in the saved preferences, as its ticks in decimal text. It caches, so keep one for each key.
class DateTimePrefs {
public:
    explicit DateTimePrefs(std::string key) : prefs(std::move(key)) {}

    /// The earliest date when it was never written, or is unreadable.
    Engine::DateTime Get() const;
    /// Does not flush.
    void Set(Engine::DateTime date);

private:
    std::string prefs;
    mutable std::optional<Engine::DateTime> dateTime;
};

}  // namespace Gonflo
