#include "progression/date_time_prefs.h"

#include <charconv>

#include "engine/storage/prefs.h"

using namespace Engine;

namespace Gonflo {
namespace {

DateTime ParseTicks(const std::string& text) {
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    const bool isDate = error == std::errc() && end == text.data() + text.size() && ticks <= DateTime::MaxTicks;
    return isDate ? DateTime(ticks) : DateTime();
}

}  // namespace

DateTime DateTimePrefs::Get() const {
    if (!dateTime) dateTime = ParseTicks(Prefs::GetString(prefs, "0"));
    return *dateTime;
}

void DateTimePrefs::Set(DateTime date) {
    dateTime = date;
    Prefs::SetString(prefs, std::to_string(date.Ticks()));
}

}  // namespace Gonflo
