/*
 * Converts the loosely typed values of a sheet into the C++ fields of a record. SheetRow::Read
 * chooses a Convert overload by the type of the field, and the numeric overloads share ToNumber,
 * which accepts booleans, numbers and text.
 */
#include "startup/config/sheets/config_model.h"

#include <limits>

#include "engine/text/casing.h"
#include "framework/utility/text/parse_whole.h"

using namespace Engine;

namespace Zendral::Data::Remote::Config::Model {
namespace {

template <class T>
T ToNumber(const Json& value) {
    if (value.IsBool()) return value.As<bool>();
    if (!value.IsString()) return value.As<T>();

    const auto number = Framework::ParseWhole<T>(value.As<std::string>());
    if (!number) value.Fail("expected a number");
    return *number;
}

}  // namespace

std::vector<Json> SheetRow::ValuesOf(std::string_view column) const {
    // A missing column yields an empty list, so a list field gains nothing from it.
    const Json* entry = entries.Find(column);
    if (!entry) return {};
    return entry->IsArray() ? entry->Items() : std::vector<Json>(1, *entry);
}

void SheetRow::Convert(const Json& value, bool& field) {
    // Text has to spell true or false, in any letter case. The number 1 counts as true, but the
    // text "1" is refused.
    if (value.IsString()) {
        const std::string text = ToLowerCase(value.As<std::string>());
        if (text != "true" && text != "false") value.Fail("expected true or false");
        field = text == "true";
    } else {
        field = ToNumber<double>(value) != 0;
    }
}

void SheetRow::Convert(const Json& value, int& field) {
    // Going through double lets a fraction be rounded instead of refused: 2.6 becomes 3, and in
    // the default rounding mode 2.5 becomes 2, the even neighbour.
    const double number = std::nearbyint(ToNumber<double>(value));
    // The test is written as a negation so that NaN, which fails both comparisons, is refused too.
    // It must precede the cast, since converting an out-of-range double to int is undefined.
    if (!(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()))
        value.Fail("the number is too large");
    field = int(number);
}

void SheetRow::Convert(const Json& value, float& field) {
    field = ToNumber<float>(value);
}

void SheetRow::Convert(const Json& value, std::string& field) {
    // Null becomes empty text, and other values keep their JSON spelling, so a numeric id can
    // still serve as a key.
    field = value.IsString() ? value.As<std::string>() : value.IsNull() ? "" : value.Dump();
}

void RCM_Level::ReadFrom(SheetRow& row) {
    row.Read("levelList", levelList);
    row.Read("prefabPath", prefabPath);
    row.Read("lockValue", lockValue);
    row.Read("enemiesMinimumLevelLoops", enemiesMinimumLevelLoops);
    row.Read("levelType", levelType);
    row.Read("numberOfMoves", numberOfMoves);
}

}  // namespace Zendral::Data::Remote::Config::Model
