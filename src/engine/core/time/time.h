#pragma once

#include <cstdint>

namespace Engine {

/// Scaled time slows and stops with `Time::Scale`; unscaled time does not.
enum class TimeBase { Scaled, Unscaled };

/// The time of the running game, in seconds. It moves only with frames; for dates see `Clock`.
namespace Time {

/// The length of this frame, or of the fixed step while one runs.
float Delta();
float UnscaledDelta();
float Delta(TimeBase base);
/// Since launch.
float Now();
float UnscaledNow();
/// Since launch, with long frames counted in full.
double RealNow();
float SinceSceneLoad();
std::int64_t FrameCount();

float Scale();
void SetScale(float scale);
float FixedDelta();
void SetFixedDelta(float seconds);
/// A frame that takes longer counts as this long in scaled time, so that a hitch cannot start an avalanche of steps.
void SetMaximumDelta(float seconds);

}  // namespace Time
}  // namespace Engine
