/*
 * Turns static play, stop and switch calls into work on one prepared source per id. The calls find
 * the current manager through a shared state, which also holds the switch and the ad mute, so
 * callers need no reference. Awake publishes the manager; Start then reads the saved switch,
 * applies it and starts SetUp, which creates the sources over several frames. Until SetUp ends,
 * play requests go nowhere.
 */
#include "framework/audio/sound_manager.h"

#include "engine/storage/prefs.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/qz_audio_source.h"
#include "framework/audio/sound_manager_dico_sound_so.h"
#include "framework/injection/di_container.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr std::string_view SwitchKey = "ButtonSound";
constexpr std::string_view FirstRunKey = "first_time_abtest_sound_on";
constexpr float ReadinessDelay = 0.2f;

struct SoundState {
    Ref<SoundManager> instance;
    bool isActivate = false;
    bool isShowingAds = false;
    bool scene3Loaded = false;
};

SoundState& State() {
    return Use<SoundState>();
}

bool IsSavedOn() {
    return Prefs::GetInt(SwitchKey) == 1;
}

void SaveSwitch(bool on) {
    Prefs::SetInt(SwitchKey, on);
    Prefs::Flush();
}

void PlayAt(QZAudioSource& source, Vec3 position, float volume) {
    source.transform.SetPosition(position);
    // Zero counts as a real volume and silences the source; a negative one, such as KeepVolume,
    // leaves the last volume in place.
    if (volume >= 0) source.audioSource.volume = volume;
    source.Play();
}

}  // namespace

SoundManager& SoundManager::Build(Object& root) {
    auto& manager = root.Add<SoundManager>();
    Object& background = root.AddChild("BackgroundLoop");
    // Held back until the switch has been read, so that a player who turned sound off hears not one note.
    background.SetActive(false);
    auto& loop = background.Add<AudioSource>();
    loop.clip = AudioClip::Load(Clips::BackgroundLoop);
    loop.loop = loop.playOnAwake = true;
    manager.backroundSoundLoop = loop;
    return manager;
}

void SoundManager::Inject(Framework::Injector& in) {
    in(audioManager);
}

void SoundManager::PlayFX(std::string_view fxName, Vec3 position, float volume) {
    if (QZAudioSource* source = PlayableSource(fxName)) PlayAt(*source, position, volume);
}

void SoundManager::PlayFX(std::string_view fxName, float pitch) {
    // The source's own position is passed on, so the effect sounds wherever its last call put it.
    if (const QZAudioSource* source = FindSource(fxName)) PlayFXPitch(fxName, source->transform.Position(), pitch);
}

void SoundManager::PlayFXPitch(std::string_view fxName, Vec3 position, float pitch) {
    QZAudioSource* source = PlayableSource(fxName);
    if (!source) return;
    source->audioSource.pitch = pitch;
    PlayAt(*source, position, KeepVolume);
}

void SoundManager::FORCEPlayFX(std::string_view fxName, float volume) {
    if (QZAudioSource* source = PlayableSource(fxName, true)) PlayAt(*source, Vec3(0), volume);
}

void SoundManager::StopFX(std::string_view fxName) {
    if (QZAudioSource* source = FindSource(fxName)) source->audioSource.Stop();
}

void SoundManager::OnClicked() {
    // Flips the saved value, not the one in memory, which OnDisable resets to false. A saved 1
    // thus becomes 0 even when no manager is there.
    State().isActivate = !IsSavedOn();
    SaveSwitch(IsActivate());
    if (State().instance) State().instance->ApplySwitch();
}

bool SoundManager::IsActivate() {
    return State().isActivate;
}

bool SoundManager::InstanceEnabled() {
    return State().instance;
}

bool SoundManager::IsShowingAds() {
    return State().isShowingAds;
}

void SoundManager::SetShowingAds(bool showing) {
    State().isShowingAds = showing;
}

bool SoundManager::Scene3Loaded() {
    return State().scene3Loaded;
}

void SoundManager::SetScene3Loaded(bool loaded) {
    State().scene3Loaded = loaded;
}

void SoundManager::Awake() {
    if (backroundSoundLoop) backroundSoundLoop->volume *= SoundVolumeRatio;
    SetShowingAds(true);
    object.MakePersistent();
    State().instance = this;
}

void SoundManager::Start() {
    SetShowingAds(true);
    // A missing key marks the first run, and the switch is then saved as on. This must come before
    // the read below; later runs keep the player's choice.
    if (!Prefs::HasKey(FirstRunKey)) {
        Prefs::SetFloat(FirstRunKey, 1);
        SaveSwitch(true);
    }
    State().isActivate = IsSavedOn();
    ApplySwitch();
    StartRoutine(SetUp());
}

void SoundManager::OnDisable() {
    State().instance = nullptr;
    State().isActivate = false;
}

Routine SoundManager::SetUp() {
    // A copy, because the loop is suspended between entries and an entry erased meanwhile from the
    // shared dictionary could break its iterator.
    const SoundFXDictionary dicSound = SoundManagerDicoSoundSO::Instance().dicSound;
    for (const auto& [id, clipName] : dicSound) {
        if (clipName.empty()) continue;
        CreateSource(id, clipName);
        // One source a frame spreads the loading: 30 named clips take 30 frames, and the delay of
        // 0.2 seconds follows.
        co_await NextFrame();
    }
    co_await RealSeconds(ReadinessDelay);
    isInit = true;
}

void SoundManager::CreateSource(const std::string& id, const std::string& clipName) {
    const AudioClip* clip = AudioClip::Load(clipName);
    // The id gets no entry in the map, so FindSource returns null for it and the remaining sounds
    // still load.
    if (!clip) return Log::Error("The sound {} stays silent: there is no clip \"{}\"", id, clipName);
    sounds[id] = Instantiate(id, &object, [&](Object& root) -> QZAudioSource& {
        root.Add<AudioSource>().clip = clip;
        return root.Add<QZAudioSource>();
    });
}

void SoundManager::ApplySwitch() {
    if (backroundSoundLoop) backroundSoundLoop->object.SetActive(IsActivate());
    if (IsActivate())
        audioManager->TurnOnSounds();
    else
        audioManager->TurnOffSounds();
}

QZAudioSource* SoundManager::FindSource(std::string_view fxName) {
    const SoundManager* manager = State().instance;
    if (!manager) return nullptr;
    // The map's transparent comparison accepts the string_view directly, without building a
    // temporary string.
    const auto found = manager->sounds.find(fxName);
    return found == manager->sounds.end() ? nullptr : found->second.Get();
}

QZAudioSource* SoundManager::PlayableSource(std::string_view fxName, bool evenIfMuted) {
    const SoundState& state = State();
    const bool isReady = state.instance && state.instance->isInit;
    // The override lifts the ad mute alone. With the switch on during an ad, PlayFX gets null and
    // FORCEPlayFX gets the source; with the switch off, both get null.
    return isReady && state.isActivate && (evenIfMuted || !state.isShowingAds) ? FindSource(fxName) : nullptr;
}

}  // namespace Gonflo
