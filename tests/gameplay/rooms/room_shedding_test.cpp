#include <fmt/format.h>
#include <fmt/ranges.h>

#include "economy/boosters/boosters.h"
#include "engine/input/input.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/storage/resources.h"
#include "framework/utility/qz_resources.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/flow/level_test.h"
#include "gameplay/flow/room/level.h"
#include "gameplay/locks/rope_base.h"
#include "gameplay/obstacles/box.h"
#include "gameplay/obstacles/doors/button_3d_door.h"
#include "gameplay/obstacles/pile.h"
#include "gameplay/obstacles/rigidbody_activation.h"
#include "gameplay/rooms/room_loader.h"
#include "gameplay/rooms/room_shell.h"
#include "startup/config/level_manager.h"

using namespace Engine;
using namespace Gonflo;

namespace {

/// The points at which a balloon is grown, in the room's space: rows across the room, clear of the walls and the floor
/// and below the padlock, every other one shifted by half a step so that the columns do not line up.
constexpr float GridStep = 1.2f;
constexpr float GridLeft = -3.6f;
constexpr int GridColumns = 7;
constexpr float GridBottom = -5.6f;
constexpr int GridRows = 9;

/// The sanitizers' build runs the game several times slower, and what they look for shows on a few points as well as
/// on all of them: there, every eighth point is tried.
#ifdef __SANITIZE_ADDRESS__
constexpr int PointStride = 8;
#else
constexpr int PointStride = 1;
#endif

std::vector<Vec2> GridPoints() {
    std::vector<Vec2> points;
    int index = 0;
    for (int row = 0; row < GridRows; ++row) {
        const bool shifted = row % 2 == 1;
        for (int column = 0; column < GridColumns - shifted; ++column)
            if (index++ % PointStride == 0)
                points.push_back(
                    {GridLeft + GridStep * (float(column) + (shifted ? 0.5f : 0)), GridBottom + GridStep * float(row)});
    }
    return points;
}

/// A balloon grows by 2 a second from 0.5 to 6.9, so this is more than it ever takes.
constexpr float LongestGrowth = 3.6f;
/// The growth has stopped when the size has not changed by this much in that many frames.
constexpr float GrowthNoise = 0.002f;
constexpr int StillFrames = 12;
/// The longest that a released balloon is watched. A balloon rises through water at 1 a second, across the whole room.
constexpr float LongestWatch = 14;
/// A balloon that moves slower than this for so long has come to rest.
constexpr float RestSpeed = 0.05f;
constexpr float RestSeconds = 1.5f;
/// How close a piece must be to hold a balloon.
constexpr float TouchMargin = 0.05f;

constexpr int SpareMoves = 10;
constexpr int TestedLevel = 2;
constexpr const char* AboveRoom = "rooms/first";

struct RoomFile {
    std::string path;
    std::string name;
};

std::vector<RoomFile> ShippedRooms() {
    std::vector<RoomFile> rooms;
    for (const std::string& file : Resources::List("rooms")) {
        if (!file.ends_with(".json")) continue;
        const bool campaign = file.starts_with("rooms/campaign/") || file == "rooms/first.json";
        if (!campaign && !file.starts_with("rooms/samples/")) continue;
        std::string path = file.substr(0, file.size() - 5);
        std::string name = path.substr(6);
        std::replace(name.begin(), name.end(), '/', '_');
        rooms.push_back({std::move(path), std::move(name)});
    }
    return rooms;
}

/// Whether the room itself takes this collider out of a balloon's way in a while: a gate that its buttons open, a
/// crate or boulder that falls, a bar, block or key that the balloon drains into, or anything that moves.
bool GivesWay(const Collider2D& collider) {
    // The walls and the floor stay, though the floor moves when the level climbs.
    for (const Object* piece = &collider.object; piece; piece = piece->Parent())
        if (piece->Get<RoomShell>()) return false;
    const Rigidbody2D* body = collider.AttachedBody();
    if (body && body->Type() != BodyType::Static) return true;
    for (const Object* piece = &collider.object; piece; piece = piece->Parent())
        if (piece->Get<Button3DDoor>() || piece->Get<Box>() || piece->Get<Pile>() ||
            piece->Get<RigidbodyActivation>() || piece->Get<RopeBase>())
            return true;
    return false;
}

/// Where a balloon is left for good.
struct Trap {
    Vec2 grownAt;
    Vec2 restsAt;
    float diameter;
    /// The objects that it touches.
    std::vector<std::string> against;
};

void PrintTo(const RoomFile& room, std::ostream* out) {
    *out << room.path;
}

void PrintTo(const Trap& trap, std::ostream* out) {
    *out << fmt::format("\n  grown at ({:.1f}, {:.1f}), {:.2f} across, rests at ({:.2f}, {:.2f}) against {}",
                        trap.grownAt.x, trap.grownAt.y, trap.diameter, trap.restsAt.x, trap.restsAt.y,
                        fmt::join(trap.against, ", "));
}

/// Grows a balloon at each point of a grid over the room until it is wedged, lets it go, and requires it to pay the
/// lock, drain into a piece, pop, leave the room, or rest against a piece that will give way. Each point is tried in a
/// room of its own, as it is when the level starts.
class RoomShedding : public Testing::LevelTest {
protected:
    /// Boots into a level whose first room is that of `path`. It is the first of two, so that a lock that opens climbs
    /// on rather than ending the level.
    void Prepare(const std::string& path) {
        roomPath = path;
        dirty = true;
        if (!std::exchange(booted, true)) {
            Boot(R"({"BrassfoldMasterTest": {"isEnabled": true, "levelStepCount": 2}})");
            for (GenericBoosterConfig* booster : Boosters::Instance().All()) booster->SetHasShownTuto(true);
        }
        LevelManager::Instance().levelLists.front().levelsPath = {path, AboveRoom};
    }
    /// The same with a room of that description.
    void PrepareRoom(std::string_view description) {
        const std::string path = fmt::format("rooms/fixture{}", ++fixtures);
        QZResources::Register<Level>(path, [room = Json::Parse(description)](Object& root) -> Level& {
            Level& level = root.Add<Level>();
            RoomLoader::Furnish(level, room);
            return level;
        });
        Prepare(path);
    }

    static BalloonManager& Manager() { return *BalloonManager::Instance(); }
    static Vec2 InRoom(Vec2 world) {
        return Vec2(Game().currentGameLevel->transform.InverseTransformPoint({world, 0}));
    }

    /// Grows a balloon at that point and lets it go; the trap that holds it, if one does. `grown` is false when no
    /// balloon could start there, inside a piece.
    std::optional<Trap> TryPoint(Vec2 point, bool& grown) {
        // A touch that started nothing left the room as it was, a few frames on.
        if (std::exchange(dirty, true)) {
            ReloadAt(TestedLevel);
            StartPlay();
            EXPECT_EQ(RoomNames().front(), roomPath.substr(roomPath.rfind('/') + 1));
            // A counter would lose the level on the last move, before the balloon has gone where it goes.
            Moves().SetNumberOfMove(SpareMoves);
        }
        Input::PressFinger(
            Camera::Main()->WorldToScreenPoint(Game().currentGameLevel->transform.TransformPoint({point, 0})));
        RunFrames(2);
        Ref<Balloon> balloon = Manager().CurrentBalloon();
        grown = bool(balloon);
        if (!grown) {
            Input::LiftFinger();
            RunFrames(2);
            dirty = Moves().NumberOfMove() != SpareMoves;
            return std::nullopt;
        }
        float lastScale = balloon->Scale();
        int still = 0;
        for (int frame = 0; frame < int(LongestGrowth * 60) && still < StillFrames; ++frame) {
            RunFrames();
            if (!balloon || balloon->IsPopped()) break;
            still = std::abs(balloon->Scale() - lastScale) < GrowthNoise ? still + 1 : 0;
            lastScale = balloon->Scale();
        }
        Input::LiftFinger();

        float resting = 0;
        for (int frame = 0; frame < int(LongestWatch * 60); ++frame) {
            RunFrames();
            const std::vector<Balloon*> loose = LooseBalloons();
            if (loose.empty()) return std::nullopt;
            bool moving = false;
            for (const Balloon* each : loose) moving |= glm::length(each->body->Velocity()) > RestSpeed;
            resting = moving ? 0 : resting + FrameSeconds;
            if (resting >= RestSeconds) break;
        }
        for (Balloon* each : LooseBalloons()) {
            std::vector<std::string> against;
            bool givesWay = false;
            for (const Collider2D* collider : Touching(*each)) {
                givesWay |= GivesWay(*collider);
                against.push_back(PieceName(*collider));
            }
            if (!givesWay) return Trap{point, InRoom(each->transform.Position2D()), each->Scale(), against};
        }
        return std::nullopt;
    }

    /// Those in play that have not reached the lock.
    static std::vector<Balloon*> LooseBalloons() {
        std::vector<Balloon*> loose;
        for (Balloon* each : Manager().GetBalloons())
            if (!each->IsPopped() && !each->hasTouchedTheRope) loose.push_back(each);
        return loose;
    }

    std::string roomPath;
    /// The room has been played in since it was loaded.
    bool dirty = true;
    bool booted = false;
    int fixtures = 0;

    static std::vector<Collider2D*> Touching(const Balloon& balloon) {
        const QueryFilter solid{.triggers = false, .ignore = &balloon.object};
        return Physics2D::OverlapCircleAll(balloon.transform.Position2D(), balloon.Scale() / 2 + TouchMargin, solid);
    }

    /// The name of the room's child that holds the collider, which is the piece, or of the shell's part.
    static std::string PieceName(const Collider2D& collider) {
        const Object* piece = &collider.object;
        while (piece->Parent() && piece->Parent() != &Game().currentGameLevel->object &&
               !piece->Parent()->Get<RoomShell>())
            piece = piece->Parent();
        return piece->name.empty() ? collider.object.Path() : piece->name;
    }
};

class RoomSheddingTest : public RoomShedding, public testing::WithParamInterface<RoomFile> {
protected:
    void SetUp() override { Prepare(GetParam().path); }
};

TEST_F(RoomShedding, ABalloonWedgedUnderAPieceIsKeptButOneUnderAClosedGateIsNot) {
    // A diamond in the middle, with gaps beside it narrower than the full balloon that grows under it.
    PrepareRoom(R"({"lock": 30, "pieces": [{"kind": "block", "at": [0, 1.5], "size": [1.5, 1.5], "angle": 45}]})");
    bool grown = false;
    const std::optional<Trap> trap = TryPoint({0, -3}, grown);
    ASSERT_TRUE(grown && trap);
    EXPECT_GT(trap->diameter, 6.5f);
    EXPECT_LT(trap->restsAt.y, 0);
    EXPECT_THAT(trap->against, testing::Contains("block"));
    EXPECT_FALSE(TryPoint({0, 3.5f}, grown)) << "above it";

    // A gate across the room opens once its button, out of reach above it, is pressed.
    PrepareRoom(R"({"lock": 30, "pieces": [{"kind": "gate", "at": [0, 1.5], "buttons": [0]},
                                           {"kind": "button", "at": [3, 3.5], "id": 0}]})");
    EXPECT_FALSE(TryPoint({0, -3}, grown));
    EXPECT_TRUE(grown);
}

TEST_P(RoomSheddingTest, ShedsEveryBalloon) {
    std::vector<Trap> traps;
    const std::vector<Vec2> points = GridPoints();
    int grown = 0;
    for (const Vec2& point : points) {
        bool started = false;
        if (std::optional<Trap> trap = TryPoint(point, started)) traps.push_back(*trap);
        grown += started;
    }
    EXPECT_THAT(traps, testing::IsEmpty()) << "content/" << roomPath << ".json keeps balloons for good";
    // A room that is mostly wall is a mistake too, or the touches went astray.
    EXPECT_GE(grown, int(points.size()) / 3) << "content/" << roomPath << ".json";
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomSheddingTest, testing::ValuesIn(ShippedRooms()),
                         [](const testing::TestParamInfo<RoomFile>& info) { return info.param.name; });

}  // namespace
