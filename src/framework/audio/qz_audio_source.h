#pragma once

#include "engine/audio/audio_source.h"
#include "framework/audio/sound_manager.h"

namespace Gonflo {

/// The player of one effect.
class QZAudioSource : public Engine::Component {
public:
    Engine::AudioSource& audioSource = object.GetOrAdd<Engine::AudioSource>();

    /// Plays the source's clip over whatever it is playing already.
    void Play() {
        if (audioSource.clip) audioSource.PlayOneShot(*audioSource.clip);
    }

private:
    void Awake() override { audioSource.volume *= SoundManager::SoundVolumeRatio; }
};

}  // namespace Gonflo
