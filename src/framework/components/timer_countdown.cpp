#include "framework/components/timer_countdown.h"

#include <algorithm>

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
    // A clock set back would show the hours of its jump as well.
    const TimeSpan left = std::clamp(endTime - Clock::UtcNow(), TimeSpan(), TimeSpan(0, 0, CountdownMinutes, 0));
    object.Require<Label>().SetText(fmt::format("{}:{:02}", left.Minutes(), left.Seconds()));
}

}  // namespace Gonflo
