#include "framework/components/timer_countdown.h"

#include "engine/platform/clock.h"
#include "engine/ui/graphics/label.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr int CountdownMinutes = 5;

}  // namespace

void TimerCountdown::OnEnable() {
    endTime = Clock::UtcNow().AddMinutes(CountdownMinutes);
}

void TimerCountdown::Update() {
    const TimeSpan left = std::max(endTime - Clock::UtcNow(), TimeSpan());
    object.Require<Label>().SetText(fmt::format("{}:{:02}", left.Minutes(), left.Seconds()));
}

}  // namespace Gonflo
