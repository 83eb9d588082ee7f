#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace Engine {

/// Plays clips: its own, and any number of one-shots over it. Where it stands makes no difference to the sound.
/// It falls silent when it is disabled or its object is deactivated, and plays nothing until it is active again.
class AudioSource : public Component {
public:
    Ref<const AudioClip> clip;
    bool loop = false;
    /// Plays `clip` each time the source becomes active.
    bool playOnAwake = false;
    /// From 0 to 1. This and the pitch also act on what is already playing.
    float volume = 1;
    /// A factor on the speed: 2 is an octave up and half as long.
    float pitch = 1;

    /// Starts `clip` from its beginning, in place of an earlier `Play`. Nothing without a clip.
    void Play();
    void PlayOneShot(const AudioClip& oneShot);
    /// Stops the one-shots too.
    void Stop();
    /// Follows unscaled game time, so the answer is the same with and without a sound device.
    bool IsPlaying() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
