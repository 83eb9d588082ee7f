#pragma once

#include <cctype>
#include <map>
#include <string>
#include <string_view>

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

    /// Makes an id fit to be a name in code: "pop 2!" gives "pop2_", and "2 coins" gives "_2Coins".
    static std::string ConvertToValidIdentifier(std::string_view name) {
        const auto is = [](int (*test)(int), char c) { return test(static_cast<unsigned char>(c)) != 0; };
        std::string identifier = name.empty() || is(std::isalpha, name.front()) ? "" : "_";
        bool afterSpace = false;
        for (const char c : name) {
            if (is(std::isspace, c)) {
                afterSpace = true;
                continue;
            }
            if (!is(std::isalnum, c))
                identifier += '_';
            else
                identifier += afterSpace ? char(std::toupper(static_cast<unsigned char>(c))) : c;
            afterSpace = false;
        }
        return identifier;
    }
};

}  // namespace Gonflo
