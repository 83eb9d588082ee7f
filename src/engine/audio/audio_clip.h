#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace Engine {

/// A mono sound, whole in memory.
struct AudioClip : Tracked {
    std::string name;
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;

    /// The clip made from the recipe of that name in content/sounds, or null. It is read once and lasts for the run.
    static const AudioClip* Load(std::string_view name);
    /// Nothing unless `bytes` is a WAV file of 16-bit mono samples.
    static std::optional<AudioClip> FromWav(std::string_view bytes);

    /// In seconds, at pitch 1.
    float Length() const { return float(samples.size()) / float(sampleRate); }
};

}  // namespace Engine
