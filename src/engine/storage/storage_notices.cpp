/*
 * Queues notices until Take empties the queue: Report queues a notice only the first time, Remind
 * again after each Take, and neither queues one that still waits.
 */
#include "engine/storage/storage_notices.h"

#include <algorithm>
#include <set>

#include "engine/core/world.h"

namespace Engine::StorageNotices {
namespace {

struct Pending : Tracked {
    // Take leaves this set alone, so Report stays silent about notices already taken.
    std::set<Notice> reported;
    std::vector<Notice> untaken;
};

}  // namespace

void Report(Notice notice) {
    Pending& pending = Use<Pending>();
    if (pending.reported.insert(notice).second) pending.untaken.push_back(notice);
}

void Remind(Notice notice) {
    Pending& pending = Use<Pending>();
    pending.reported.insert(notice);
    if (std::ranges::count(pending.untaken, notice) == 0) pending.untaken.push_back(notice);
}

std::vector<Notice> Take() {
    return std::exchange(Use<Pending>().untaken, {});
}

}  // namespace Engine::StorageNotices
