#pragma once

#include <cstdint>

#include "engine/platform/date_time.h"

namespace Talvik::Utility::Extensions::DateTimeExtensions {

/// Whole seconds since 1970 in universal time. A date of no kind is taken as local.
inline std::int64_t ToTimestamp(Engine::DateTime date) {
    return date.ToUnixSeconds();
}

inline Engine::DateTime TimestampToDateTime(double unixTimestamp) {
    return Engine::DateTime::UnixEpoch().AddSeconds(unixTimestamp);
}

}  // namespace Talvik::Utility::Extensions::DateTimeExtensions

namespace Framework {
namespace DateTimeExtensions = Talvik::Utility::Extensions::DateTimeExtensions;
}
