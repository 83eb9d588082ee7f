#include <fmt/format.h>
#include <fmt/ranges.h>

#include <set>
#include <span>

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
#include "gameplay/obstacles/doors/button_3d.h"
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
/// At each point a player holds the finger until the balloon is wedged, and for shorter times, until it has grown to
/// these shares of that size. The full one comes first, as the others are measured from it.
constexpr std::array<float, 3> Shares = {1, 2.f / 3, 1.f / 3};
/// Below this a share would be hardly larger than a balloon that starts.
constexpr float SmallestShare = 0.8f;
/// The longest that a released balloon is watched. A balloon rises through water at 1 a second, across the whole room,
/// and one that a machine or an enemy jostles may take twice as long.
constexpr float LongestWatch = 24;
/// A balloon that moves slower than this for so long has come to rest.
constexpr float RestSpeed = 0.05f;
constexpr float RestSeconds = 1.5f;
/// A resting balloon is freed if within so long it goes, or moves that far: a plank that it pushes round, a crate or
/// boulder that falls, a bar, block or key that it drains into.
constexpr float FreeSeconds = 3;
constexpr float FreedDistance = 0.5f;
/// The sideways push that a resting balloon is given before it is held to be kept.
constexpr float NudgeSpeed = 0.3f;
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

/// Rooms that still keep a balloon of some size for good, and wait for a mend. Each fails once it no longer does, and
/// leaves the list then.
const std::set<std::string, std::less<>> KeepingRooms = {};

/// Whether this collider is part of a gate that waits for its buttons: the player opens it with other balloons, and
/// what rests under it goes on up then.
bool WaitsForButtons(const Collider2D& collider) {
    for (const Object* piece = &collider.object; piece; piece = piece->Parent())
        if (const Button3DDoor* gate = piece->Get<Button3DDoor>()) return !gate->opened;
    return false;
}

/// Where a balloon is left for good.
struct Trap {
    Vec2 grownAt;
    /// Of the size at which it is wedged there.
    float share;
    /// As it rests, which may be less than it was grown to.
    float diameter;
    Vec2 restsAt;
    /// The objects that it touches. It still moves when there are none: it never came to rest.
    std::vector<std::string> against;
};

/// A balloon let go at a point.
struct Outcome {
    /// False when no balloon could start there, inside a piece.
    bool grown = false;
    /// When it was let go.
    float diameter = 0;
    std::optional<Trap> trap;
};

void PrintTo(const RoomFile& room, std::ostream* out) {
    *out << room.path;
}

void PrintTo(const Trap& trap, std::ostream* out) {
    *out << fmt::format("\n  grown at ({:.1f}, {:.1f}) to {:.0f}% of its full size, {:.2f} across, ", trap.grownAt.x,
                        trap.grownAt.y, trap.share * 100, trap.diameter);
    if (trap.against.empty())
        *out << "never comes to rest";
    else
        *out << fmt::format("rests at ({:.2f}, {:.2f}) against {}", trap.restsAt.x, trap.restsAt.y,
                            fmt::join(trap.against, ", "));
}

/// Grows a balloon at each point of a grid over the room, until it is wedged and to shares of that size, lets it go,
/// and requires it to pay the lock, drain into a piece, pop or leave the room. One that comes to rest must be freed
/// within a few seconds: by a piece that gives way, once the crate that holds it is shaken, or by the slightest push.
/// Only one that holds a button down or waits under a gate for its buttons is excused. Each balloon is grown in a room
/// of its own, as it is when the level starts.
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

    /// Grows a balloon at that point until it is wedged, or until it is `diameter` across, and lets it go. `share` is
    /// what that is of the wedged size.
    Outcome TryPoint(Vec2 point, float diameter = 0, float share = 1) {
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
        Outcome outcome;
        BalloonHandle balloon = Manager().CurrentBalloon();
        outcome.grown = balloon;
        if (!outcome.grown) {
            Input::LiftFinger();
            RunFrames(2);
            dirty = Moves().NumberOfMove() != SpareMoves;
            return outcome;
        }
        outcome.diameter = balloon->Scale();
        int still = 0;
        for (int frame = 0; frame < int(LongestGrowth * 60) && still < StillFrames; ++frame) {
            if (diameter > 0 && outcome.diameter >= diameter) break;
            RunFrames();
            if (!balloon || balloon->IsPopped()) break;
            still = std::abs(balloon->Scale() - outcome.diameter) < GrowthNoise ? still + 1 : 0;
            outcome.diameter = balloon->Scale();
        }
        Input::LiftFinger();
        outcome.trap = Watch(point, share);
        return outcome;
    }

    /// Follows the balloons in play until none is left loose; the trap of the first that is not freed.
    std::optional<Trap> Watch(Vec2 point, float share) {
        excused.clear();
        float resting = 0;
        for (int frame = 0; frame < int(LongestWatch * 60); ++frame) {
            RunFrames();
            const std::vector<Balloon*> loose = LooseBalloons();
            if (loose.empty()) return std::nullopt;
            bool moving = false;
            // One that holds a button down jostles with it, and is as good as at rest.
            for (const Balloon* each : loose)
                moving |= glm::length(each->body->Velocity()) > RestSpeed && !OnButton(*each);
            resting = moving ? 0 : resting + FrameSeconds;
            if (resting < RestSeconds) continue;
            resting = 0;
            if (std::optional<Trap> trap = Unfreed(loose, point, share)) return trap;
        }
        for (Balloon* each : LooseBalloons())
            if (!Excused(*each)) return Trap{point, share, each->Scale(), InRoom(each->transform.Position2D()), {}};
        return std::nullopt;
    }

    struct Held {
        BalloonHandle balloon;
        Vec2 at;
    };

    /// Gives the resting balloons a few seconds to be freed; the trap of the first that is not and is not excused.
    std::optional<Trap> Unfreed(const std::vector<Balloon*>& resting, Vec2 point, float share) {
        std::vector<Held> held;
        for (Balloon* each : resting)
            if (!Excused(*each)) held.push_back({each, each->transform.Position2D()});
        WaitForFreedom(held);
        // A crate hangs until a growing balloon touches it: the player's next balloon shakes one that holds a balloon.
        bool shaken = false;
        for (const Held& each : held)
            for (const Collider2D* collider : Touching(*each.balloon)) shaken |= ShakeLoose(*collider);
        if (shaken) WaitForFreedom(held);
        // One that balances on the crown of a round piece was grown exactly under it, as no finger is: the slightest
        // push sends it off, where a wedged one stays.
        if (!held.empty()) {
            for (const Held& each : held) each.balloon->body->SetVelocity({NudgeSpeed, 0});
            WaitForFreedom(held);
        }
        for (const Held& each : held) {
            if (Excused(*each.balloon)) continue;
            std::vector<std::string> against;
            for (const Collider2D* collider : Touching(*each.balloon)) against.push_back(PieceName(*collider));
            return Trap{point, share, each.balloon->Scale(), InRoom(each.balloon->transform.Position2D()), against};
        }
        return std::nullopt;
    }

    /// Whether it waits under a gate for its buttons, or holds a button down, as the room asks; it is then left out
    /// from here on.
    bool Excused(Balloon& balloon) {
        for (const Collider2D* collider : Touching(balloon))
            if (WaitsForButtons(*collider) || collider->object.GetInParents<Button3D>()) {
                excused.push_back(&balloon);
                return true;
            }
        return false;
    }
    static bool OnButton(const Balloon& balloon) {
        return std::ranges::any_of(Touching(balloon), [](const Collider2D* collider) {
            return collider->object.GetInParents<Button3D>() != nullptr;
        });
    }

    /// Runs until each has gone or moved away, for a few seconds at most, and keeps those that have not.
    void WaitForFreedom(std::vector<Held>& held) {
        for (int frame = 0; frame < int(FreeSeconds * 60) && !held.empty(); ++frame) {
            RunFrames();
            std::erase_if(held, [](const Held& each) {
                const Balloon* balloon = each.balloon;
                return !balloon || !Loose(*balloon) ||
                       glm::distance(balloon->transform.Position2D(), each.at) > FreedDistance;
            });
        }
    }

    /// Shakes the crate of that collider, with its pile, if it still hangs.
    static bool ShakeLoose(const Collider2D& collider) {
        Box* box = collider.object.GetInParents<Box>();
        if (!box || box->shakeEnabled || box->rigidbody2D->Type() == BodyType::Dynamic) return false;
        if (Pile* pile = box->object.GetInParents<Pile>())
            for (Box* each : pile->object.GetAllInChildren<Box>()) each->Shake(true);
        else
            box->Shake(true);
        return true;
    }

    static bool Loose(const Balloon& balloon) { return !balloon.IsPopped() && !balloon.hasTouchedTheRope; }
    /// Those in play that have not reached the lock, and do not wait under a gate.
    std::vector<Balloon*> LooseBalloons() const {
        std::vector<Balloon*> loose;
        for (Balloon* each : Manager().GetBalloons())
            if (Loose(*each) && std::ranges::find(excused, each, &BalloonHandle::Get) == excused.end())
                loose.push_back(each);
        return loose;
    }

    std::string roomPath;
    /// The room has been played in since it was loaded.
    bool dirty = true;
    bool booted = false;
    int fixtures = 0;
    std::vector<BalloonHandle> excused;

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
    const Outcome full = TryPoint({0.5f, -3});
    ASSERT_TRUE(full.grown && full.trap);
    EXPECT_GT(full.trap->diameter, 6.5f);
    EXPECT_LT(full.trap->restsAt.y, 0);
    EXPECT_THAT(full.trap->against, testing::Contains("block"));
    EXPECT_FALSE(TryPoint({0, 3.5f}).trap) << "above it";
    const Outcome smaller = TryPoint({0.5f, -3}, full.diameter / 2, 0.5f);
    EXPECT_NEAR(smaller.diameter, full.diameter / 2, 0.1f);
    EXPECT_FALSE(smaller.trap) << "it passes beside the diamond";

    // A gate across the room opens once its button, out of reach above it, is pressed.
    PrepareRoom(R"({"lock": 30, "pieces": [{"kind": "gate", "at": [0, 1.5], "buttons": [0]},
                                           {"kind": "button", "at": [3, 3.5], "id": 0}]})");
    const Outcome gated = TryPoint({0, -3});
    EXPECT_TRUE(gated.grown);
    EXPECT_FALSE(gated.trap);
}

TEST_F(RoomShedding, ABalloonAgainstAPieceThatMovesIsKeptUnlessItIsFreed) {
    // A plank that turns about the middle of the room: a balloon wider than the gap between its pivot and a wall
    // pushes it round until it stands up, and stays there.
    PrepareRoom(R"({"lock": 30, "pieces": [{"kind": "spinner", "at": [0, 1], "length": 4, "angle": 15}]})");
    const Outcome full = TryPoint({-2.4f, -3.2f});
    ASSERT_TRUE(full.grown);
    const Outcome wide = TryPoint({-2.4f, -3.2f}, full.diameter * 2 / 3, 2.f / 3);
    ASSERT_TRUE(wide.trap);
    EXPECT_GT(wide.trap->diameter, 4.5f);
    EXPECT_THAT(wide.trap->against, testing::Contains("spinner"));

    // A small balloon rests under a crate, which falls once the player's next balloon shakes it.
    PrepareRoom(R"({"lock": 30, "pieces": [{"kind": "crate", "at": [0, 1], "size": [1.5, 1.5]}]})");
    const Outcome crated = TryPoint({0, -3}, 1.2f, 0.2f);
    EXPECT_TRUE(crated.grown);
    EXPECT_FALSE(crated.trap);
}

TEST_P(RoomSheddingTest, ShedsEveryBalloon) {
    std::vector<Trap> traps;
    const std::vector<Vec2> points = GridPoints();
    int grown = 0;
    for (const Vec2& point : points) {
        const Outcome full = TryPoint(point);
        if (!full.grown) continue;
        ++grown;
        if (full.trap) traps.push_back(*full.trap);
        for (const float share : std::span(Shares).subspan(1))
            if (share * full.diameter >= SmallestShare)
                if (const Outcome release = TryPoint(point, share * full.diameter, share); release.trap)
                    traps.push_back(*release.trap);
    }
    if (!KeepingRooms.contains(roomPath)) {
        EXPECT_THAT(traps, testing::IsEmpty()) << "content/" << roomPath << ".json keeps balloons for good";
    } else if (PointStride == 1) {
        EXPECT_THAT(traps, testing::Not(testing::IsEmpty())) << "content/" << roomPath << ".json sheds them now";
    }
    // A room that is mostly wall is a mistake too, or the touches went astray.
    EXPECT_GE(grown, int(points.size()) / 3) << "content/" << roomPath << ".json";
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomSheddingTest, testing::ValuesIn(ShippedRooms()),
                         [](const testing::TestParamInfo<RoomFile>& info) { return info.param.name; });

}  // namespace
