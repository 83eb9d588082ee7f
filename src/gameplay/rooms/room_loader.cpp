#include "gameplay/rooms/room_loader.h"

#include "engine/storage/resources.h"
#include "framework/events/game_events.h"
#include "framework/utility/qz_resources.h"
#include "gameplay/flow/room/level.h"
#include "gameplay/flow/room/level_end.h"
#include "gameplay/rooms/piece_kinds.h"

using namespace Engine;

namespace Gonflo::RoomLoader {
namespace {

Json Describe(const std::string& path) {
    return Resources::LoadJson(path + ".json");
}

void AddLock(Object& room, const Json& lock) {
    if (lock.IsObject())
        Pieces::Add(room, lock);
    else
        Pieces::Add(room, Json::Object({{"kind", "rope"}, {"value", lock.As<int>()}}));
}

void AddPieces(Object& room, const Json& description) {
    if (const Json* pieces = description.Find("pieces"))
        for (const Json& entry : pieces->Items()) Pieces::Add(room, entry);
}

}  // namespace

void Furnish(Level& room, const Json& description, const RoomShell::Options& options) {
    // The first lock under a room is the one that closes it.
    if (const Json* lock = description.Find("lock")) AddLock(room.object, *lock);
    room.shell = RoomShell::Build(room.object.AddChild("Shell"), options);
    room.background = room.shell->background;
    AddPieces(room.object, description);
}

namespace {

Level& BuildDescribedRoom(Object& root, const Json& description) {
    description.AllowOnly({"lock", "pieces", "puzzle"});
    if (!description.Has("lock")) description.Fail("a room needs a \"lock\"");

    Level& room = root.Add<Level>();
    description.ReadInto("puzzle", room.isBonusLevel);
    Furnish(room, description);
    return room;
}

}  // namespace

Level& BuildRoom(Object& root, const std::string& path) {
    if (const Template<Level> build = QZResources::Load<Level>(path)) return build(root);
    return BuildDescribedRoom(root, Describe(path));
}

Template<Level> ReadRoom(std::string_view path) {
    const std::string file = std::string(path) + ".json";
    if (!Resources::Exists(file)) return {};
    auto description = std::make_shared<const Json>(Resources::LoadJson(file));
    return [description](Object& root) -> Level& { return BuildDescribedRoom(root, *description); };
}

LevelEnd& BuildEndRoom(Object& root, const std::string& path) {
    const Json description = Describe(path);
    description.AllowOnly({"camera", "cameraAt", "cameraSeconds", "pieces"});

    using enum LevelEnd::CameraType;
    LevelEnd& room = root.Add<LevelEnd>();
    if (const Json* camera = description.Find("camera"))
        room.cameraType =
            camera->OneOf<LevelEnd::CameraType>({{"automatic", AUTOMATIC}, {"fixed", FIXED}, {"runner", RUNNER}});
    description.ReadInto("cameraSeconds", room.cameraSpeed);
    room.cameraEndPos = root.AddChild("CameraEnd");
    room.cameraEndPos->transform.SetLocalPosition2D(description.Get("cameraAt", Vec2()));

    // The last room's floor rises to close it.
    room.shell = RoomShell::Build(root.AddChild("Shell"), {.floor = false, .touchArea = false, .joinsRoomBelow = true});
    AddPieces(root, description);
    Framework::Events().onLevelEndStart.Listen(room, &LevelEnd::OnLevelEndStart);
    return room;
}

}  // namespace Gonflo::RoomLoader
