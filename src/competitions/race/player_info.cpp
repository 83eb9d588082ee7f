/*
 * Finds the player's saved name and a flag for the device's region, and turns a flag's number into
 * its sprite. The player starts with the star, which stays unless the region's code matches an
 * entry of the country list.
 */
#include "competitions/race/player_info.h"

#include <array>

#include "engine/storage/prefs.h"
#include "publisher/publisher.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr const char* PlayerNameKey = "PlayerName";
constexpr const char* DefaultName = "Player32293";
constexpr const char* DefaultFlag = "flags/star";

/// Rivals' flags are saved by their place in this list.
constexpr std::array<std::string_view, PlayerInfo::FlagCount> Countries{"us", "ca", "fr", "br", "be", "cn", "kr", "de",
                                                                        "it", "jp", "my", "se", "sa", "gb", "tr"};

// Takes a code in all lower or all upper case: "us" and "US" both match "us", but "Us" does not.
// The projection lifts the listed country to capitals, so the list itself must stay in lower case.
bool IsCodeOf(std::string_view code, std::string_view country) {
    return code == country || std::ranges::equal(code, country, {}, {}, [](char c) { return char(c - 'a' + 'A'); });
}

}  // namespace

PlayerInfo PlayerInfo::GetPlayerData() {
    if (Prefs::GetString(PlayerNameKey).empty()) Prefs::SetString(PlayerNameKey, DefaultName);
    PlayerInfo player{Prefs::GetString(PlayerNameKey), Sprite(DefaultFlag)};
    const std::string countryCode = Publisher::Instance().LocaleCode();
    for (int index = 0; index < FlagCount; ++index)
        if (IsCodeOf(countryCode, Countries[index])) player.myFlag = Flag(index);
    return player;
}

// The clamp keeps a stale or wrong saved number inside the list: -1 gives "us" and 99 gives "tr".
Sprite PlayerInfo::Flag(int index) {
    return Sprite(fmt::format("countries/{}", Countries[Clamp(index, 0, FlagCount - 1)]));
}

}  // namespace Gonflo
