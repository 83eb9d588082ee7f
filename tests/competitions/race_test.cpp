/*
 * Checks the player's name and flag as PlayerInfo derives them from the saved preferences and the
 * device's country code.
 */
#include "competitions/race/player_info.h"
#include "engine/platform/device.h"
#include "engine/storage/prefs.h"
#include "startup/game_test.h"

using namespace Engine;
using namespace Gonflo;

namespace {

using RaceTest = Testing::GameTest;

TEST_F(RaceTest, ThePlayerGetsANameOnceAndTheFlagOfAnExactCountryCode) {
    BootServices();
    // An empty code gives the flag for an unknown country, which the cases below use as their
    // yardstick. "FR" and "fr" both match, while the mixed "Fr" and the longer "FR-CA" do not.
    Use<Device>().country = "";
    const Sprite unknown = PlayerInfo::GetPlayerData().myFlag;
    const struct {
        const char* code;
        Sprite flag;
    } cases[] = {{"FR", PlayerInfo::Flag(2)},
                 {"fr", PlayerInfo::Flag(2)},
                 {"TR", PlayerInfo::Flag(14)},
                 {"us", PlayerInfo::Flag(0)},
                 {"Fr", unknown},
                 {"FR-CA", unknown},
                 {"ZZ", unknown}};
    for (const auto& [code, flag] : cases) {
        Use<Device>().country = code;
        EXPECT_EQ(PlayerInfo::GetPlayerData().myFlag, flag) << code;
    }

    for (const char* saved : {"", "Zed"}) {
        Prefs::SetString("PlayerName", saved);
        const std::string name = PlayerInfo::GetPlayerData().playerName;
        // An empty saved name counts as none, so a name is made and stored; "Zed" is kept.
        EXPECT_EQ(name, *saved ? saved : "Player32293");
        EXPECT_EQ(Prefs::GetString("PlayerName"), name);
    }
}

TEST_F(RaceTest, ASavedFlagOutsideTheTableGivesOneOfItsEnds) {
    // Indexes are clamped, so 99 gives the last flag and -3 the first.
    EXPECT_EQ(PlayerInfo::Flag(99), PlayerInfo::Flag(PlayerInfo::FlagCount - 1));
    EXPECT_EQ(PlayerInfo::Flag(-3), PlayerInfo::Flag(0));
    EXPECT_NE(PlayerInfo::Flag(0), PlayerInfo::Flag(1));
}

}  // namespace
