#pragma once

#include <optional>
#include <string_view>

#include "engine/platform/date_time.h"

namespace Gonflo {

/// Instants saved as the decimal text of a local date's packed form, which means the same in every time zone.
namespace PackedDatePrefs {

/// In universal time. Nothing when the key is absent or unreadable.
std::optional<Engine::DateTime> Get(std::string_view key);
void Set(std::string_view key, Engine::DateTime instant);
/// Negative once the instant has passed. An absent one passed long ago.
float SecondsUntil(std::string_view key);

}  // namespace PackedDatePrefs

}  // namespace Gonflo
