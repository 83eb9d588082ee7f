#include "progression/packed_date_prefs.h"

#include <charconv>

#include "engine/platform/clock.h"
#include "engine/storage/prefs.h"

using namespace Engine;

namespace Gonflo {

std::optional<DateTime> PackedDatePrefs::Get(std::string_view key) {
    const std::string text = Prefs::GetString(key);
    std::int64_t packed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), packed);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return DateTime::FromBinary(packed).ToUniversalTime();
}

void PackedDatePrefs::Set(std::string_view key, DateTime instant) {
    Prefs::SetString(key, std::to_string(instant.ToLocalTime().ToBinary()));
}

float PackedDatePrefs::SecondsUntil(std::string_view key) {
    return float((Get(key).value_or(DateTime()) - Clock::UtcNow()).TotalSeconds());
}

}  // namespace Gonflo
