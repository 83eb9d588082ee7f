#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "framework/forward.h"

namespace Engine {
class Json;
}

namespace Talvik::AudioFramework {

inline constexpr std::string_view AudioLogTag = "Audio";

/// A clip and its limits, filed under the clip's name: `AudioData{AudioClip::Load(Clips::SpinAward)}`.
struct AudioData {
    Engine::Ref<const Engine::AudioClip> clip;
    float volume = 1;
    /// Two starts of the clip lie more than this many real seconds apart.
    float timeBetween = 0;
    /// The most copies that play at once; 0 or less for no limit.
    int maxCount = 10;
};

/// Clips that stand in for one another, by name.
struct AudioGroup {
    std::string name;
    std::vector<std::string> clips;

    /// Empty for an empty group.
    std::string GetRandomClipName() const;
};

class AudioDatabase {
public:
    int initialAudioPoolSize = 20;
    std::vector<AudioData> audioList;
    std::vector<AudioGroup> groups;

    /// Throws `JsonError`.
    static AudioDatabase FromJson(const Engine::Json& document);

    /// Files the two lists by name. A name that comes twice is an error in the log, and the first holds.
    void CacheLookUp();
    /// An entry that is there already holds.
    void AddRuntimeData(const AudioData& audioData);

    bool AudioDataExists(std::string_view audioClipName) const { return dataByName.contains(audioClipName); }
    bool AudioGroupExists(std::string_view groupName) const { return groupsByName.contains(groupName); }
    /// Both give null, with an error in the log, for an unknown name.
    const AudioData* GetAudioData(std::string_view audioClipName) const;
    const AudioGroup* GetAudioGroup(std::string_view groupName) const;

private:
    std::map<std::string, AudioData, std::less<>> dataByName;
    std::map<std::string, AudioGroup, std::less<>> groupsByName;
};

}  // namespace Talvik::AudioFramework
