/*
 * Plays effects, loops and music on objects from one pool. A play finds its AudioData, checks the
 * limits, pops an object and starts it; Register then files it under its id, and Finish takes it
 * out again and returns it to the pool. Music uses the same pool but is held in a member of its
 * own, so it counts towards no limit. Init must come before the first play, because it makes the
 * pool.
 */
#include "framework/audio/audio_manager.h"

#include "engine/storage/resources.h"
#include "framework/audio/audio_component.h"
#include "framework/pooling/scene_object_pool.h"
#include "framework/utility/game_log.h"

namespace Talvik::AudioFramework {

using namespace Engine;
using Framework::SceneObjectPool;

// The reference is empty in a handle from a play that was refused, so stopping that does nothing.
void LoopingAudio::Stop() const {
    if (manager) manager->Finish(id);
}

void AudioManager::Init() {
    AudioDatabase database;
    try {
        database = AudioDatabase::FromJson(Resources::LoadJson(fmt::format("sounds/{}.json", AudioResourceName)));
    } catch (const std::runtime_error& failure) {
        // After a failure the database is still the default one, with empty lists. The pool is
        // made all the same, so clips added through BindAudio can play.
        Framework::GameLog::LogError(AudioLogTag, failure.what());
    }
    Init(std::move(database));
}

void AudioManager::Init(AudioDatabase database) {
    // The pool marks the manager as set up, so a second call changes nothing until Dispose. The
    // database is replaced as a whole, so BindAudio has to come after this.
    if (audioPool) return;
    audioDatabase = std::move(database);
    audioDatabase.CacheLookUp();
    audioRoot = Object::Create("AudioRoot");
    audioRoot->MakePersistent();
    audioPool = SceneObjectPool::CreatePool({"Audio", [](Object& root) { root.Add<AudioComponent>(); }});
    // A sound that goes back to the pool lets go of its clip and its data.
    audioPool->onInstancePushed.Subscribe(*this, [](Object& sound) { sound.Require<AudioComponent>().Dispose(); });
    audioPool->Allocate(audioDatabase.initialAudioPoolSize);
}

void AudioManager::Dispose() {
    // The member is null before the pool is disposed of, and a later Init can make a new one.
    if (audioPool) std::exchange(audioPool, nullptr)->DisposePool();
    if (audioRoot) audioRoot->Destroy();
    audioComponentsById.clear();
    musicAudioComponent = nullptr;
}

void AudioManager::PlayOneShot(std::string_view audioKey, float pitch) {
    const AudioData* data = soundMuted ? nullptr : Resolve(audioKey);
    // For a group the limits are those of the clip that was picked. When that one is refused, no
    // other is tried.
    if (!data || IsTooSoon(*data) || IsAtLimit(*data)) return;
    AudioComponent& sound = PopSoundObject();
    // The callback may come after the manager is gone, so it holds a Ref and checks it.
    sound.InitOneShot(*data, pitch, [self = Ref(*this)](int id) {
        if (self) self->Finish(id);
    });
    // This comes after InitOneShot, which gives the sound the id and the data that Register reads.
    Register(sound);
}

LoopingAudio AudioManager::PlayLoop(std::string_view audioKey, float pitch) {
    // Only clips are looked up here; the name of a group gives an empty handle and an error in the
    // log. The time between starts is not checked, though Register notes this start and it can
    // hold back a one-shot.
    const AudioData* data = audioDatabase.GetAudioData(audioKey);
    if (soundMuted || !data || IsAtLimit(*data)) return {};
    AudioComponent& sound = PopSoundObject();
    sound.InitLoop(*data, pitch);
    Register(sound);
    LoopingAudio handle;
    handle.manager = this;
    handle.id = sound.Id();
    return handle;
}

void AudioManager::StopAllSounds() {
    // The map is emptied before the sounds are released, so a Finish that comes later for one of
    // these ids finds nothing.
    for (const auto& [id, sound] : std::exchange(audioComponentsById, {})) Release(sound);
    lastPlayTimes.clear();
}

double AudioManager::GetLastPlayTime(std::string_view audioKey) const {
    const auto found = lastPlayTimes.find(audioKey);
    return found == lastPlayTimes.end() ? 0 : found->second;
}

void AudioManager::TurnOffSounds() {
    if (!std::exchange(soundMuted, true)) StopAllSounds();
}

// An unknown name is remembered too, but leaves the present music playing, because StopMusic comes
// only after the look-up.
void AudioManager::PlayMusic(std::string_view audioKey, float pitch) {
    lastPlayedMusicClipName = audioKey;
    const AudioData* data = musicMuted ? nullptr : audioDatabase.GetAudioData(lastPlayedMusicClipName);
    if (!data) return;
    StopMusic();
    musicAudioComponent = PopSoundObject();
    musicAudioComponent->InitLoop(*data, pitch);
}

void AudioManager::StopMusic() {
    Release(std::exchange(musicAudioComponent, nullptr));
}

void AudioManager::TurnOffMusic() {
    musicMuted = true;
    StopMusic();
}

void AudioManager::TurnOnMusic(bool playLastMusic) {
    const bool wasMuted = std::exchange(musicMuted, false);
    // Music restarts only if it was off, so a repeated call does not start it over.
    if (wasMuted && playLastMusic && !lastPlayedMusicClipName.empty()) PlayMusic(lastPlayedMusicClipName);
}

// A clip goes before a group of the same name. The Exists tests keep a wholly unknown key out of
// the log, but a group that lists an unknown clip is still reported.
const AudioData* AudioManager::Resolve(std::string_view audioKey) const {
    if (audioDatabase.AudioDataExists(audioKey)) return audioDatabase.GetAudioData(audioKey);
    if (!audioDatabase.AudioGroupExists(audioKey)) return nullptr;
    const std::string clipName = audioDatabase.GetAudioGroup(audioKey)->GetRandomClipName();
    return clipName.empty() ? nullptr : audioDatabase.GetAudioData(clipName);
}

bool AudioManager::IsTooSoon(const AudioData& data) const {
    const auto last = lastPlayTimes.find(data.clip->name);
    // The limit itself is still too soon: with 0.5 and a last start at 10, a start at 10.5 is
    // refused and one at 10.6 plays. With 0, a second start at the very same clock reading is
    // refused.
    return last != lastPlayTimes.end() && Time::RealNow() - last->second <= data.timeBetween;
}

// Sounds are matched by the address of their data, which works because each clip name has one
// entry in the database. With a maxCount of 10, the eleventh copy is refused while ten play.
bool AudioManager::IsAtLimit(const AudioData& data) const {
    const auto playsIt = [&](const auto& entry) { return entry.second && entry.second->GetAudioData() == &data; };
    return data.maxCount > 0 && std::ranges::count_if(audioComponentsById, playsIt) >= data.maxCount;
}

AudioComponent& AudioManager::PopSoundObject() {
    return audioPool->Pop(Vec3(0), Euler(Vec3(0)), audioRoot).Require<AudioComponent>();
}

void AudioManager::Register(AudioComponent& sound) {
    audioComponentsById[sound.Id()] = sound;
    lastPlayTimes[sound.GetAudioData()->clip->name] = Time::RealNow();
}

void AudioManager::Finish(int id) {
    // extract takes the entry out before the release, and an unknown id does nothing. As each play
    // has a new id, an old handle cannot stop a later sound on the same object.
    if (const auto entry = audioComponentsById.extract(id)) Release(entry.mapped());
}

// Null is allowed, for music that isn't playing and for sounds that are gone. The sound is stopped
// before the push, which clears its data.
void AudioManager::Release(AudioComponent* sound) {
    if (!sound) return;
    sound->StopPlaying();
    audioPool->Push(sound->object);
}

}  // namespace Talvik::AudioFramework
