#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "framework/audio/audio_database.h"
#include "framework/injection/injectable.h"

namespace Talvik::ObjectPooling {
class SceneObjectPool;
}

namespace Talvik::AudioFramework {

class AudioComponent;
class AudioManager;

/// The handle of one loop.
class LoopingAudio {
public:
    /// Nothing for a loop that never started or has been stopped.
    void Stop() const;

private:
    friend class AudioManager;

    Engine::Ref<AudioManager> manager;
    int id = -1;
};

/// Plays the clips of the audio database on pooled objects, within each clip's limits.
class AudioManager : public Engine::Component, public Framework::IInitializable, public Framework::IDisposable {
public:
    static constexpr std::string_view AudioResourceName = "AudioDatabase";

    void Init() override;
    /// With another database than the shipped one.
    void Init(AudioDatabase database);
    void Dispose() override;

    /// Adds a clip to the database, unless it has one of that name.
    void BindAudio(const AudioData& audioData) { audioDatabase.AddRuntimeData(audioData); }

    /// The key names a clip, or else a group to pick one from. An unknown key plays nothing.
    void PlayOneShot(std::string_view audioKey, float pitch = 1);
    LoopingAudio PlayLoop(std::string_view audioKey, float pitch = 1);
    /// Stops the one-shots and the loops, but not the music, and forgets when each clip last started.
    void StopAllSounds();
    /// In real seconds since launch; 0 for a clip that has not played.
    double GetLastPlayTime(std::string_view audioKey) const;

    void TurnOffSounds();
    void TurnOnSounds() { soundMuted = false; }
    bool IsSoundEnabled() const { return !soundMuted; }

    /// Replaces the music that is playing. The name is remembered even while music is off.
    void PlayMusic(std::string_view audioKey, float pitch = 1);
    void StopMusic();
    void TurnOffMusic();
    void TurnOnMusic(bool playLastMusic = true);
    bool IsMusicEnabled() const { return !musicMuted; }

private:
    friend class LoopingAudio;

    const AudioData* Resolve(std::string_view audioKey) const;
    bool IsTooSoon(const AudioData& data) const;
    bool IsAtLimit(const AudioData& data) const;
    AudioComponent& PopSoundObject();
    void Register(AudioComponent& sound);
    void Finish(int id);
    void Release(AudioComponent* sound);

    AudioDatabase audioDatabase;
    Engine::Ref<Framework::SceneObjectPool> audioPool;
    Engine::Ref<Engine::Object> audioRoot;
    std::map<std::string, double, std::less<>> lastPlayTimes;
    std::map<int, Engine::Ref<AudioComponent>> audioComponentsById;
    Engine::Ref<AudioComponent> musicAudioComponent;
    std::string lastPlayedMusicClipName;
    bool soundMuted = false;
    bool musicMuted = false;
};

}  // namespace Talvik::AudioFramework

namespace Framework {
using namespace Talvik::AudioFramework;
}
