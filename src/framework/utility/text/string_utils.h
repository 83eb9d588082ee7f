#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/date_time.h"
#include "framework/utility/text/string_builder_extension.h"

namespace Gonflo::Utils::StringUtils {

/// Keys with their values, in order.
using Pairs = std::vector<std::pair<std::string, std::string>>;

enum class Comparison { Exact, IgnoreCase };

struct Server {
    std::optional<std::string> address;
    /// 0 when there is none, or it is no number.
    int port = 0;
};

inline StringBuilder StartBuilder() {
    return {};
}
inline std::string FinishBuilder(const StringBuilder& builder) {
    return ToUtf8(builder);
}

/// "a=1&b=2", with nothing escaped.
std::string DictionaryToQuery(const Pairs& dictionary);
/// Decodes percent escapes. A key that comes again replaces the earlier value.
Pairs QueryToDictionary(std::string_view query);
/// "&a=1&b=2", with the values escaped.
std::string GetJoinedUrlParams(const Pairs& parameters);
/// Ends a text that is not empty with "/".
std::string FixBaseUri(std::string_view uri);
std::string CombineUri(std::string_view baseUri, std::string_view relativeUri);
/// Splits "host:8080".
Server ParseServer(std::string_view input);

/// "20240131T235959Z", from the date as it reads.
std::string GetIsoTimeStr(Engine::DateTime date);
/// The same from "20240131". Throws `std::invalid_argument` for any other form.
std::string GetIsoTimeStr(std::string_view day);

/// UTF-16 units, little-endian.
std::vector<std::uint8_t> GetBytes(std::string_view text);
/// Throws `std::invalid_argument` for an odd count.
std::string GetString(std::span<const std::uint8_t> bytes);

/// Both are symmetric: it does not matter which of the two is the longer.
bool StartsWith(std::string_view a, std::string_view b);
bool EndsWith(std::string_view a, std::string_view b);
bool Contains(std::string_view source, std::string_view toCheck, Comparison comparison = Comparison::Exact);
bool IsWildcard(std::string_view path);
/// Ignores case. Pattern and value must have as many "/" as each other, unless the pattern has a "**".
bool GlobMatch(std::string_view pattern, std::string_view value);

/// In double quotes, with all but printable ASCII escaped.
std::string ToLiteral(std::string_view text);

/// `format` takes each key as {0} and its value as {1}.
std::string DictToString(const auto& pairs, std::string_view format = {}) {
    std::string text;
    for (const auto& [key, value] : pairs)
        text += fmt::format(fmt::runtime(format.empty() ? "{0}='{1}' " : format), key, value);
    return text;
}

/// Leaves out the items that are empty optionals.
std::string Join(const auto& items, std::string_view separator = ", ") {
    std::vector<std::string> texts;
    for (const auto& item : items) {
        if constexpr (requires { item.has_value(); }) {
            if (item) texts.push_back(fmt::to_string(*item));
        } else {
            texts.push_back(fmt::to_string(item));
        }
    }
    return fmt::to_string(fmt::join(texts, separator));
}

}  // namespace Gonflo::Utils::StringUtils

namespace Gonflo {
namespace StringUtils = Utils::StringUtils;
}
