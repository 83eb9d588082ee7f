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

void AddLock(Object& room, const Json& description) {
    const Json& lock = description["lock"];
    if (lock.IsObject())
        Pieces::Add(room, lock);
    else
        Pieces::Add(room, Json::Object({{"kind", "rope"}, {"value", Pieces::Positive<int>(description, "lock")}}));
}

constexpr std::string_view Measures[] = {"size", "radius", "width", "length", "reach", "thickness", "height"};
constexpr std::string_view Scales[] = {"scale", "peak"};

/// Each number of `value`, a number or a list of them, is at most `most` either way. Other types are left to the
/// piece, which names what it expects.
void AtMostEitherWay(const Json& value, float most, std::string_view problem) {
    const auto check = [&](const Json& number) {
        if (number.IsNumber() && !(std::abs(number.As<double>()) <= most)) value.Fail(problem);
    };
    if (!value.IsArray()) return check(value);
    for (const Json& item : value.Items()) check(item);
}

void CheckPlace(const Json& place) {
    AtMostEitherWay(place, FarthestPlace, fmt::format("must lie within {} of the room's middle", FarthestPlace));
}

/// Each point lies in reach, and a curve through them runs no further than the longest.
void CheckPoints(const Json& points, bool curve) {
    if (!points.IsArray()) return;
    double length = 0;
    std::optional<Vec2> last;
    for (const Json& point : points.Items()) {
        if (!point.IsArray() || point.Items().size() < 2) continue;
        CheckPlace(point);
        if (!point[0].IsNumber() || !point[1].IsNumber()) continue;
        const Vec2 at(point[0].As<float>(), point[1].As<float>());
        if (last) length += glm::distance(*last, at);
        last = at;
    }
    if (curve && length > LongestCurve) points.Fail(fmt::format("must run at most {} from end to end", LongestCurve));
}

/// Refuses what lies or reaches far past any room, in a piece and in what it holds or brings in.
void CheckMeasures(const Json& entry) {
    if (!entry.IsObject()) return;
    for (const auto& [name, value] : entry.Members()) {
        if (name == "at") CheckPlace(value);
        if (std::ranges::find(Measures, name) != std::end(Measures))
            AtMostEitherWay(value, LargestMeasure, fmt::format("must be at most {}", LargestMeasure));
        if (std::ranges::find(Scales, name) != std::end(Scales))
            AtMostEitherWay(value, LargestScale, fmt::format("must be at most {}", LargestScale));
        if (name == "points") CheckPoints(value, true);
        if (name == "outline") CheckPoints(value, false);
        if (name == "holes" && value.IsArray())
            for (const Json& hole : value.Items()) CheckPoints(hole, false);
        if (name == "grow" && value.IsObject())
            if (const Json* to = value.Find("to"))
                AtMostEitherWay(*to, LargestScale, fmt::format("must be at most {}", LargestScale));
        if (name == "piece") CheckMeasures(value);
        if ((name == "riders" || name == "pieces" || name == "clones" || name == "decor") && value.IsArray())
            for (const Json& item : value.Items()) CheckMeasures(item);
    }
}

/// The pieces that an entry stands for: itself, what it holds, and all that its nests bring in. A nest without a
/// count is counted once here; in play it stops while its room is full.
double PiecesIn(const Json& entry) {
    if (!entry.IsObject()) return 1;
    double pieces = 1;
    for (const char* list : {"riders", "pieces"})
        if (const Json* items = entry.Find(list); items && items->IsArray())
            for (const Json& item : items->Items()) pieces += PiecesIn(item);
    if (const Json* piece = entry.Find("piece")) {
        const Json* count = entry.Find("count");
        const double times = count && count->IsNumber() && count->As<double>() > 0 ? count->As<double>() : 1;
        const double brought = times * PiecesIn(*piece);
        if (brought > double(MostPieces))
            (count ? *count : entry)
                .Fail(fmt::format("brings in {:.0f} pieces, and a room holds at most {}", brought, MostPieces));
        pieces += brought;
    }
    return pieces;
}

void AddPieces(Object& room, const Json& description) {
    const Json* pieces = description.Find("pieces");
    if (!pieces) return;
    double count = 0;
    for (const Json& entry : pieces->Items()) {
        CheckMeasures(entry);
        count += PiecesIn(entry);
    }
    if (count > double(MostPieces)) pieces->Fail(fmt::format("at most {} pieces", MostPieces));
    for (const Json& entry : pieces->Items()) Pieces::Add(room, entry);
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
    if (const Json* at = description.Find("cameraAt")) CheckPlace(*at);
    room.cameraEndPos->transform.SetLocalPosition2D(description.Get("cameraAt", Vec2()));

    // The last room's floor rises to close it.
    room.shell = RoomShell::Build(root.AddChild("Shell"), {.floor = false, .touchArea = false, .joinsRoomBelow = true});
    AddPieces(root, description);
    Framework::Events().onLevelEndStart.Listen(room, &LevelEnd::OnLevelEndStart);
    return room;
}

}  // namespace Gonflo::RoomLoader
