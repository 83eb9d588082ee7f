/*
 * A list kept in priority order feeds one running task at a time. Adding to an idle queue
 * schedules Next a moment later, and from then on each completion calls Next again until the queue
 * is empty.
 */
#include "framework/ui/queue/screen_queue_manager.h"

#include <algorithm>

#include "engine/core/time/routine.h"

namespace Talvik::UIFramework::ScreenQueueManager {

using namespace Engine;

namespace {
constexpr float ExecutionDelay = 0.003f;
}

void ScreenQueueManager::AddToQueue(std::shared_ptr<IQueueableTask> task) {
    auto* injectable = dynamic_cast<Framework::Injectable*>(task.get());
    if (diContainer && injectable) diContainer->Inject(*injectable);
    // Equal priorities keep the order they were added in: with 1, 2, 2, 5 waiting, a new 2 goes in
    // at index 3.
    const auto place = std::ranges::upper_bound(queue, task->Priority(), {}, &IQueueableTask::Priority);
    queue.insert(place, std::move(task));
    // Only the first task of an idle queue schedules the start; a second one finds a size of 2 and
    // leaves it to the call already pending.
    if (!running && queue.size() == 1)
        CallAfter(
            *this, ExecutionDelay, [this] { Next(); }, TimeBase::Unscaled);
}

void ScreenQueueManager::Next() {
    if (const auto completed = std::exchange(running, nullptr)) {
        completed->onComplete.Unsubscribe(*this);
        // Its own code is still on the stack, so it is let go in a later frame.
        CallAfter(
            *this, 0, [completed] {}, TimeBase::Unscaled);
    }
    if (queue.empty()) return;
    running = std::move(queue.front());
    queue.erase(queue.begin());
    // Subscribed before Execute, since a task may complete inside it.
    running->onComplete.Subscribe(*this, [this](IQueueableTask&) { Next(); });
    running->Execute();
}

}  // namespace Talvik::UIFramework::ScreenQueueManager
