#include "startup/quality/device_profile.h"

#include "engine/platform/platform.h"
#include "framework/quality/frame_rate_limiter.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr int FramesBeforeProfile = 5;

}  // namespace

void QZKeldaSettings::SetFpsSettigns(bool isOldDevice) const {
    if (!overrideFpsSettings) return;
    const FpsSettings& profile = isOldDevice ? fps30 : fps60;
    Platform::SetTargetFrameRate(profile.targetFrameRate);
    Time::SetFixedDelta(profile.fixedDeltaTime);
    Time::SetMaximumDelta(profile.maximumDeltaTime);
}

void OldDeviceDetection::Start() {
    StartRoutine(ApplyProfile());
}

Routine OldDeviceDetection::ApplyProfile() {
    for (int frame = 0; frame < FramesBeforeProfile; ++frame) co_await NextFrame();
    QZKeldaSettings::Instance().SetFpsSettigns(CheckIfIsOldDevice());
    // A loop that does not pace its frames itself is held to the profile's rate as well.
    if (FrameRateLimiter* limiter = object.Get<FrameRateLimiter>())
        limiter->maxFrames = float(Platform::TargetFrameRate());
}

}  // namespace Gonflo
