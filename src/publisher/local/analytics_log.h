#pragma once

#include <cstddef>
#include <optional>

#include "engine/core/json.h"

namespace Gonflo {

/// A file of JSON lines in the data folder. When it is full it drops its older half. Anything but a regular file in its
/// place is kept aside at the first entry, and a new log begins.
class AnalyticsLog {
public:
    static constexpr const char* FileName = "analytics.jsonl";
    static constexpr std::size_t MaxBytes = 512 * 1024;

    void Append(const Engine::Json& entry);

private:
    /// Learns the size of the log; false when it cannot be written in this run.
    bool Open();
    void DropOlderHalf();

    /// Unknown until the first entry.
    std::optional<std::size_t> size;
    bool unwritable = false;
};

}  // namespace Gonflo
