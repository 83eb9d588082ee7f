/*
 * Appends entries as lines to a file of limited size, and remembers that size so that the file is
 * read only at the first entry and when its older half is dropped.
 */
#include "publisher/local/analytics_log.h"

#include "engine/core/log.h"
#include "engine/storage/data_folder.h"

using namespace Engine;

namespace Gonflo {

void AnalyticsLog::Append(const Json& entry) {
    const std::string line = entry.Dump() + '\n';
    // Halving keeps at most 256 KiB, so an entry of up to 256 KiB still fits within the 512 KiB
    // afterwards.
    if (line.size() > MaxBytes / 2) return;

    if (!size && !Open()) return;
    if (*size + line.size() > MaxBytes) DropOlderHalf();
    if (DataFolder::Append(FileName, line)) *size += line.size();
}

bool AnalyticsLog::Open() {
    if (unwritable) return false;
    const Files::Reading reading = DataFolder::ReadRegular(FileName);
    // A folder, a pipe or a link in its place is moved out of the way, and a new log begins.
    if (!reading.refusal.empty() && !DataFolder::KeepAside(FileName)) {
        Log::Warning("{} is not written in this run", FileName);
        unwritable = true;
        return false;
    }
    size = reading.contents.value_or("").size();
    return true;
}

void AnalyticsLog::DropOlderHalf() {
    std::string text = DataFolder::Read(FileName).value_or("");
    if (text.size() > MaxBytes / 2) {
        // Cuts after the first line end in the newer half, so the log does not begin with part of
        // a line. With no line end there, npos erases the whole text.
        const std::size_t lineEnd = text.find('\n', text.size() - MaxBytes / 2);
        text.erase(0, lineEnd == std::string::npos ? lineEnd : lineEnd + 1);
    }
    if (DataFolder::Write(FileName, text)) size = text.size();
}

}  // namespace Gonflo
