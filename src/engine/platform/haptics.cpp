/*
 * Turns presets and constant vibrations into `MotorChanged` events, and names each one started
 * through `Played`. No timer runs: a constant vibration is only an end time on the real clock,
 * which the other calls compare or clear.
 */
#include "engine/platform/haptics.h"

#include <algorithm>

#include "engine/core/time/time.h"
#include "engine/core/world.h"

namespace Engine::Haptics {
namespace {

struct Preset {
    std::string_view name;
    Vibration vibration;
};

/// In the order of `HapticPreset`.
constexpr Preset Presets[] = {
    {"Selection", {0.3f, 0.9f, 0.03f}}, {"Success", {0.7f, 0.7f, 0.2f}},       {"Warning", {0.8f, 0.4f, 0.25f}},
    {"Failure", {1, 0.2f, 0.4f}},       {"LightImpact", {0.35f, 0.7f, 0.04f}}, {"MediumImpact", {0.6f, 0.5f, 0.08f}},
    {"HeavyImpact", {1, 0.3f, 0.14f}},  {"SoftImpact", {0.25f, 0.1f, 0.1f}},
};

struct Motor {
    // In seconds of `Time::RealNow`; 0 when no constant vibration is wanted.
    double constantEnds = 0;
    Event<std::string_view> played;
    Event<const Vibration&> changed;
};

void Drive(float strength, float frequency, float seconds) {
    MotorChanged().Raise({std::clamp(strength, 0.f, 1.f), std::clamp(frequency, 0.f, 1.f), std::max(seconds, 0.f)});
}

}  // namespace

// A controller's two motors give both strength and frequency, and one may be plugged in at any time.
bool IsSupported() {
    return true;
}

void Play(HapticPreset preset) {
    const auto& [name, vibration] = Presets[int(preset)];
    // Cleared before the events, so that a later `UpdateConstant` cannot overwrite the preset.
    Use<Motor>().constantEnds = 0;
    MotorChanged().Raise(vibration);
    Played().Raise(name);
}

void StartConstant(float strength, float frequency, float seconds) {
    Use<Motor>().constantEnds = Time::RealNow() + seconds;
    Drive(strength, frequency, seconds);
    Played().Raise("Constant");
}

void UpdateConstant(float strength, float frequency) {
    // Each request replaces the last, so the time left is sent: 0.5 s into a 2 s vibration, that
    // is 1.5 s.
    if (IsConstantPlaying()) Drive(strength, frequency, float(Use<Motor>().constantEnds - Time::RealNow()));
}

void Stop() {
    Use<Motor>().constantEnds = 0;
    // A vibration of zero strength and length replaces the running one; `Played` is not raised.
    Drive(0, 0, 0);
}

bool IsConstantPlaying() {
    return Time::RealNow() < Use<Motor>().constantEnds;
}

Event<std::string_view>& Played() {
    return Use<Motor>().played;
}
Event<const Vibration&>& MotorChanged() {
    return Use<Motor>().changed;
}

}  // namespace Engine::Haptics
