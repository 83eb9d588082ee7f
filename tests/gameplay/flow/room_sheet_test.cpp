#include "economy/boosters/boosters.h"
#include "gameplay/flow/level_test.h"
#include "startup/config/level_manager.h"
#include "support/shots.h"

using namespace Engine;
using namespace Gonflo;

namespace {

class RoomSheetTest : public Testing::LevelTest {};

/// Each room of the campaign, alone in a level of one room, seen whole a second into play, with its tip. With
/// GONFLO_SHOTS set, every room is kept under its file's name, ready for a contact sheet.
TEST_F(RoomSheetTest, EachCampaignRoomPlaysAloneWithoutAnError) {
    Boot(R"({"BrassfoldMasterTest": {"isEnabled": true, "levelStepCount": 1}})");
    const std::vector<std::string> paths = LevelManager::Instance().levelLists.front().levelsPath;
    ASSERT_FALSE(paths.empty());
    // No booster's introduction covers the room.
    for (GenericBoosterConfig* booster : Boosters::Instance().All()) booster->SetHasShownTuto(true);

    // A level of one room takes the list's room at its own number, after the first level's.
    for (int level = 2; level <= int(paths.size()) + 1; ++level) {
        const std::string& path = paths[level - 2];
        const std::string name = path.substr(path.rfind('/') + 1);
        SCOPED_TRACE(path);
        ReloadAt(level);
        ASSERT_EQ(RoomNames(), std::vector<std::string>{name});
        StartPlay();
        RunSeconds(1);
        Testing::Shoot(name);
        EXPECT_THAT(TakeLog(Log::Level::Error), testing::IsEmpty());
    }
}

}  // namespace
