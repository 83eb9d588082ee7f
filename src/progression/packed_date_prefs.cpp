/*
 * Saves instants as text in Prefs and reads them back in universal time.
 */
#include "progression/packed_date_prefs.h"

#include "engine/platform/clock.h"
#include "engine/storage/prefs.h"
#include "framework/utility/text/parse_whole.h"

using namespace Engine;

namespace Gonflo {

std::optional<DateTime> PackedDatePrefs::Get(std::string_view key) {
    const auto packed = Framework::ParseWhole<std::int64_t>(Prefs::GetString(key));
    if (!packed) return std::nullopt;
    return DateTime::FromBinary(*packed).ToUniversalTime();
}

void PackedDatePrefs::Set(std::string_view key, DateTime instant) {
    Prefs::SetString(key, std::to_string(instant.ToLocalTime().ToBinary()));
}

float PackedDatePrefs::SecondsUntil(std::string_view key) {
    // Negative for a past instant: 30 seconds ago gives -30. Beyond 16,777,216 seconds, about 194
    // days, a float cannot hold every whole second.
    return float((Get(key).value_or(DateTime()) - Clock::UtcNow()).TotalSeconds());
}

}  // namespace Gonflo
