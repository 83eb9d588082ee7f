#pragma once

#include <functional>

#include "engine/audio/audio_source.h"
#include "framework/audio/audio_database.h"

namespace Talvik::AudioFramework {

/// One pooled sound object of the `AudioManager`.
class AudioComponent : public Engine::Component {
public:
    /// New for every play.
    int Id() const { return id; }
    /// Null while it is idle.
    const AudioData* GetAudioData() const { return audioData; }

    /// Calls back after the clip's length in game time, whatever the pitch. `data` must outlast the play.
    void InitOneShot(const AudioData& data, float pitch, std::function<void(int id)> onClipFinished);
    void InitLoop(const AudioData& data, float pitch);
    void StopPlaying() { audioSource.Stop(); }
    void Dispose();

private:
    void Prepare(const AudioData& data, float pitch, bool loop);
    Engine::Routine FinishAfter(float seconds, std::function<void(int)> onClipFinished);

    Engine::AudioSource& audioSource = object.GetOrAdd<Engine::AudioSource>();
    const AudioData* audioData = nullptr;
    int id = 0;
};

}  // namespace Talvik::AudioFramework
