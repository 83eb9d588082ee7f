#pragma once

#include <map>
#include <string>

#include "framework/audio/sound_fx.h"
#include "framework/forward.h"
#include "framework/utility/so_singleton.h"

namespace Gonflo {

/// From a sound's id to the name of its clip.
using SoundFXDictionary = std::map<std::string, std::string, std::less<>>;

/// The sounds that `SoundManager` prepares when it starts.
class SoundManagerDicoSoundSO : public Framework::SOSingleton<SoundManagerDicoSoundSO> {
public:
    SoundFXDictionary dicSound;

    SoundManagerDicoSoundSO() {
        for (const char* id : SoundFX::All) dicSound.emplace(id, id);
    }
};

}  // namespace Gonflo
