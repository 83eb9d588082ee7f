#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"

namespace Engine {

class AudioOutput;
class AudioSource;

/// Keeps track of everything that is sounding. Reach it with `Use<Mixer>()`.
/// It is silent until an output is opened, and the game cannot tell the difference.
class Mixer : public Tracked {
public:
    static constexpr int LoopbackRate = 44100;

    /// Raised whenever a clip starts, heard or not.
    Event<const AudioClip&> played;

    Mixer();
    ~Mixer() override;

    /// Sends the sound to the default device. False, and silence, when there is none.
    bool OpenDevice();
    /// Keeps the sound for `Render` in place of a device.
    bool OpenLoopback();
    /// The next mono samples of the loopback output, from -1 to 1; none without one.
    std::vector<float> Render(float seconds);

private:
    friend class AudioSource;

    enum class Role { Main, OneShot };

    struct Voice {
        std::uint64_t id;
        Ref<const AudioSource> source;
        Role role;
        /// Of the clip's own time.
        float secondsLeft;
    };

    void Start(const AudioSource& source, const AudioClip& clip, Role role);
    void Stop(const AudioSource& source, Role role);
    bool IsPlaying(const AudioSource& source) const;
    void Advance();

    std::unique_ptr<AudioOutput> output;
    std::vector<Voice> voices;
    std::uint64_t lastVoiceId = 0;
};

}  // namespace Engine
