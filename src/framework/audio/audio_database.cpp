/*
 * Reads the sound database from JSON and finds clips and groups by name. FromJson fills only the
 * lists; the look-ups use the maps, which CacheLookUp fills with copies, so it must run before the
 * first look-up and again after the lists change. AddRuntimeData writes to the map alone, so a
 * later CacheLookUp drops what it added.
 */
#include "framework/audio/audio_database.h"

#include "engine/core/json.h"
#include "engine/core/math/random.h"
#include "framework/utility/game_log.h"

namespace Talvik::AudioFramework {

using namespace Engine;
using Framework::GameLog;

namespace {

AudioData ReadAudioData(const Json& entry) {
    entry.AllowOnly({"Clip", "Volume", "TimeBetween", "MaxCount"});
    // The clip is loaded while the database is read, not at its first play.
    AudioData data{AudioClip::Load(entry["Clip"].As<std::string>())};
    if (!data.clip) entry["Clip"].Fail("there is no such clip");
    entry.ReadInto("Volume", data.volume);
    entry.ReadInto("TimeBetween", data.timeBetween);
    entry.ReadInto("MaxCount", data.maxCount);
    return data;
}

template <class T>
void File(std::map<std::string, T, std::less<>>& byName, std::string_view kind, const std::string& name,
          const T& entry) {
    // emplace leaves an entry alone that is there already, which is why the first of two holds.
    if (!byName.emplace(name, entry).second)
        GameLog::LogError(AudioLogTag, fmt::format("{} is in the database twice: {}", kind, name));
}

// The pointer leads into the map itself. Adding other entries does not move it, but CacheLookUp
// clears the maps and leaves it dangling. The AudioManager relies on this address to tell which
// clip a sound plays.
template <class T>
const T* LookUp(const std::map<std::string, T, std::less<>>& byName, std::string_view kind, std::string_view name) {
    if (const auto found = byName.find(name); found != byName.end()) return &found->second;
    GameLog::LogError(AudioLogTag, fmt::format("{} not found in database: {}", kind, name));
    return nullptr;
}

}  // namespace

// The test for an empty group comes first, since there is nothing to pick from it.
std::string AudioGroup::GetRandomClipName() const {
    return clips.empty() ? std::string() : Random::Shared().Pick(clips);
}

AudioDatabase AudioDatabase::FromJson(const Json& document) {
    document.AllowOnly({"InitialAudioPoolSize", "audioList", "groups"});
    AudioDatabase database;
    document.ReadInto("InitialAudioPoolSize", database.initialAudioPoolSize);
    for (const Json& entry : document["audioList"].Items()) database.audioList.push_back(ReadAudioData(entry));
    for (const Json& group : document["groups"].Items())
        database.groups.push_back({group["Name"].As<std::string>(), group["Clips"].As<std::vector<std::string>>()});
    return database;
}

void AudioDatabase::CacheLookUp() {
    // Clearing first lets this run again without reporting its own earlier entries as repeated.
    dataByName.clear();
    groupsByName.clear();
    // An entry without a clip is passed over, as it has no name to be filed under. The key is the
    // clip's own name.
    for (const AudioData& data : audioList)
        if (data.clip) File(dataByName, "AudioClip", data.clip->name, data);
    for (const AudioGroup& group : groups) File(groupsByName, "AudioGroup", group.name, group);
}

void AudioDatabase::AddRuntimeData(const AudioData& audioData) {
    if (audioData.clip) dataByName.emplace(audioData.clip->name, audioData);
}

// A miss is logged as an error, so ask AudioDataExists first where an unknown name is normal.
const AudioData* AudioDatabase::GetAudioData(std::string_view audioClipName) const {
    return LookUp(dataByName, "AudioClip", audioClipName);
}

const AudioGroup* AudioDatabase::GetAudioGroup(std::string_view groupName) const {
    return LookUp(groupsByName, "AudioGroup", groupName);
}

}  // namespace Talvik::AudioFramework
