#pragma once

#include <string_view>

#include "engine/core/event.h"

namespace Engine {

enum class HapticPreset { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, SoftImpact };

/// Vibration, played on a game controller when the window has one. Strength and frequency run from 0 to 1.
namespace Haptics {

/// What the motor is asked to do. It replaces whatever the motor was doing.
struct Vibration {
    float strength = 0;
    float frequency = 0;
    float seconds = 0;
};

/// Whether a constant vibration can change its strength and frequency while it runs.
bool IsSupported();
/// Ends a constant vibration.
void Play(HapticPreset preset);
void StartConstant(float strength, float frequency, float seconds);
/// Changes the constant vibration, if one runs.
void UpdateConstant(float strength, float frequency);
void Stop();
bool IsConstantPlaying();

/// Raised with the preset's name ("LightImpact"), or "Constant", when one starts.
Event<std::string_view>& Played();
/// For whoever has a motor.
Event<const Vibration&>& MotorChanged();

}  // namespace Haptics
}  // namespace Engine
