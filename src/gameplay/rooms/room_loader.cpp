#include "gameplay/rooms/room_loader.h"

#include "engine/storage/resources.h"
#include "framework/events/game_events.h"
#include "framework/utility/qz_resources.h"
#include "gameplay/flow/room/level.h"
#include "gameplay/flow/room/level_end.h"
#include "gameplay/rooms/piece_fields.h"
#include "gameplay/rooms/piece_kinds.h"

using namespace Engine;

namespace Gonflo::RoomLoader {
namespace {

Json Describe(const std::string& path) {
    return Resources::LoadJson(path + ".json");
}

/// More would take longer to build and step than a room is worth.
constexpr std::size_t MostPieces = 300;

void AddLock(Object& room, const Json& description) {
    const Json& lock = description["lock"];
    if (lock.IsObject())
        Pieces::Add(room, lock);
    else
        Pieces::Add(room, Json::Object({{"kind", "rope"}, {"value", Pieces::Positive<int>(description, "lock")}}));
}

void AddPieces(Object& room, const Json& description) {
    if (const Json* pieces = description.Find("pieces"))
        for (const Json& entry : Pieces::AtMost(*pieces, MostPieces, "pieces")) Pieces::Add(room, entry);
}

/// A piece that the room holds, or that one of its pieces brings in later, of that kind.
const Json* FindKind(const Json& entry, std::string_view kind) {
    if (!entry.IsObject()) return nullptr;
    if (const Json* named = entry.Find("kind"); named && named->IsString() && named->As<std::string>() == kind)
        return &entry;
    if (const Json* piece = entry.Find("piece")) return FindKind(*piece, kind);
    return nullptr;
}

/// The rounds of survival are run by a spawner that counts on the room's survival lock.
void CheckSurvivalPieces(const Json& description) {
    const Json* pieces = description.Find("pieces");
    if (!pieces || !pieces->IsArray()) return;
    const Json* lock = description.Find("lock");
    const bool survival = lock && lock->IsObject() && lock->Get("kind", std::string()) == "survivalLock";
    for (const Json& entry : pieces->Items())
        if (const Json* spawner = FindKind(entry, "enemySpawner"); spawner && !survival)
            (*spawner)["kind"].Fail(R"(an "enemySpawner" needs a room whose "lock" is a "survivalLock")");
}

}  // namespace

void Furnish(Level& room, const Json& description, const RoomShell::Options& options) {
    // The first lock under a room is the one that closes it.
    if (description.Has("lock")) AddLock(room.object, description);
    room.shell = RoomShell::Build(room.object.AddChild("Shell"), options);
    room.background = room.shell->background;
    AddPieces(room.object, description);
}

namespace {

Level& BuildDescribedRoom(Object& root, const Json& description) {
    description.AllowOnly({"lock", "pieces", "puzzle"});
    if (!description.Has("lock")) description.Fail("a room needs a \"lock\"");
    CheckSurvivalPieces(description);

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
