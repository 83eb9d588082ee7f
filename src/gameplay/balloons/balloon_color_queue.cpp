/*
 * Keeps three materials lined up: NextMaterial takes the front one, and Refill tops the queue up
 * from the set and raises OnUpdated.
 */
#include "gameplay/balloons/balloon_color_queue.h"

#include "framework/utility/random/list_extensions.h"

using namespace Engine;

namespace Gonflo {

void BalloonColorQueue::Set(std::vector<MaterialPtr> materials) {
    data = std::move(materials);
    queue.clear();
    Refill();
}

MaterialPtr BalloonColorQueue::NextMaterial() {
    // Throws if Set has not yet filled the queue.
    MaterialPtr next = queue.at(0);
    queue.erase(queue.begin());
    Refill();
    return next;
}

void BalloonColorQueue::Refill() {
    while (queue.size() < Size) queue.push_back(Talvik::Utility::Extensions::ListExtensions::RandomItem(data));
    OnUpdated.Raise();
}

}  // namespace Gonflo
