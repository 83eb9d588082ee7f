/*
 * Reads the saved text at the first Get and answers from memory afterwards, while Set updates
 * both.
 */
#include "progression/date_time_prefs.h"

#include "engine/storage/prefs.h"
#include "framework/utility/text/parse_whole.h"

using namespace Engine;

namespace Gonflo {
namespace {

DateTime ParseTicks(const std::string& text) {
    const auto ticks = Framework::ParseWhole<std::int64_t>(text);
    // The upper bound is checked before the date is made, so an oversized number gives the default
    // date, as unreadable text does.
    return ticks && *ticks <= DateTime::MaxTicks ? DateTime(*ticks) : DateTime();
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
