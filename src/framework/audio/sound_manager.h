#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "framework/audio/sound_fx.h"
#include "framework/forward.h"
#include "framework/injection/injectable.h"

namespace Engine {
class AudioSource;
}

namespace Talvik::AudioFramework {
class AudioManager;
}

namespace Gonflo {

class QZAudioSource;

/// Plays the game's effects by id, and owns the player's sound switch: `SoundManager::PlayFX(SoundFX::SOUND_COIN)`.
/// A request is dropped, without a word, when the id is unknown or there is no manager that is ready.
///
/// Each id has one source, so a volume or a pitch stays with the id until another call sets it.
class SoundManager : public Engine::Component, public Framework::Injectable {
public:
    /// Applied once to the authored volume of every source.
    static constexpr float SoundVolumeRatio = 0.75f;
    /// Any negative volume leaves the source's as it is.
    static constexpr float KeepVolume = -1;

    /// Its object is active exactly while the switch is on.
    Engine::Ref<Engine::AudioSource> backroundSoundLoop;

    /// The manager with its background loop, for the services scene. An `AudioManager` must be bound.
    static SoundManager& Build(Engine::Object& root);
    void Inject(Framework::Injector& in) override;

    static void PlayFX(std::string_view fxName) { PlayFX(fxName, Engine::Vec3(0), KeepVolume); }
    static void PlayFX(std::string_view fxName, Engine::Vec3 position, float volume = KeepVolume);
    /// Mind that the number is a pitch, not a volume.
    static void PlayFX(std::string_view fxName, float pitch);
    static void PlayFXPitch(std::string_view fxName, Engine::Vec3 position, float pitch);
    /// Plays even while effects are muted, but not with the switch off.
    static void FORCEPlayFX(std::string_view fxName, float volume = KeepVolume);
    static void StopFX(std::string_view fxName);

    /// Flips the sound switch and saves it.
    static void OnClicked();
    /// The sound switch.
    static bool IsActivate();
    static bool InstanceEnabled();

    /// Mutes the effects. It is set from launch until the level scene clears it, and during an interstitial.
    static bool IsShowingAds();
    static void SetShowingAds(bool showing);
    /// Whether the level scene has been entered in this run.
    static bool Scene3Loaded();
    static void SetScene3Loaded(bool loaded);

private:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    Engine::Routine SetUp();
    void CreateSource(const std::string& id, const std::string& clipName);
    void ApplySwitch();
    static QZAudioSource* FindSource(std::string_view fxName);
    static QZAudioSource* PlayableSource(std::string_view fxName, bool evenIfMuted = false);

    Engine::Ref<Talvik::AudioFramework::AudioManager> audioManager;
    std::map<std::string, Engine::Ref<QZAudioSource>, std::less<>> sounds;
    bool isInit = false;
};

}  // namespace Gonflo
