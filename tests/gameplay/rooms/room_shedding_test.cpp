#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>
#include <set>
#include <span>

#include "economy/boosters/boosters.h"
#include "engine/core/time/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/storage/resources.h"
#include "framework/events/game_events.h"
#include "framework/utility/qz_resources.h"
#include "frontend/screens/hud/hud_helpers.h"
#include "frontend/screens/hud/texts/chearing_text.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/flow/level_test.h"
#include "gameplay/flow/room/level.h"
#include "gameplay/locks/rope_base.h"
#include "gameplay/obstacles/box.h"
#include "gameplay/obstacles/doors/button_3d.h"
#include "gameplay/obstacles/doors/button_3d_door.h"
#include "gameplay/obstacles/doors/connect_piece.h"
#include "gameplay/obstacles/fan_object.h"
#include "gameplay/obstacles/path.h"
#include "gameplay/obstacles/pile.h"
#include "gameplay/obstacles/rigidbody_activation.h"
#include "gameplay/pieces/delayed_enable.h"
#include "gameplay/pieces/elements_spawner.h"
#include "gameplay/pieces/shooter.h"
#include "gameplay/pieces/spikes_toggle.h"
#include "gameplay/rooms/room_layout.h"
#include "gameplay/rooms/room_loader.h"
#include "gameplay/rooms/room_shell.h"
#include "gameplay/tutorials/in_game_tutorial_popup.h"
#include "geometry/curves/bezier_curve.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/constants.h"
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

/// A tap's balloon, and the points beside each wall where one is grown, from the floor to below the padlock: rising
/// along the wall, it meets whatever stands out of it.
constexpr float TapSize = 0.8f;
constexpr float WallGap = 0.05f;

std::vector<Vec2> WallPoints() {
    std::vector<Vec2> points;
    int index = 0;
    for (int row = 0; row < GridRows; ++row)
        for (const float side : {-1.f, 1.f})
            if (index++ % PointStride == 0)
                points.push_back(
                    {side * (RoomLayout::HalfWidth - TapSize / 2 - WallGap), GridBottom + GridStep * float(row)});
    return points;
}

/// A balloon grows by 2 a second from 0.5 to 6.9, so this is more than it ever takes.
constexpr float LongestGrowth = 3.6f;
/// The growth has stopped when the size has not changed by this much in that many frames.
constexpr float GrowthNoise = 0.002f;
constexpr int StillFrames = 12;
/// At each point a player holds the finger until the balloon is wedged, or for any shorter time: the sizes tried run
/// from a tap's balloon to the wedged one, at most this far apart.
constexpr float SizeStep = 0.5f;
constexpr float SmallestSize = 0.6f;

/// The sizes tried below the wedged one, the largest first.
std::vector<float> SmallerSizes(float wedged) {
    std::vector<float> sizes;
    const int steps = int(std::ceil((wedged - SmallestSize) / SizeStep));
    for (int step = steps - 1; step >= 0; --step)
        sizes.push_back(SmallestSize + (wedged - SmallestSize) * float(step) / float(steps));
    return sizes;
}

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
/// The sideways push that a resting balloon is given before it is held to be kept. A push one way can free a balloon
/// that no finger frees, as one wedged against the left wall and pushed off it, so a balloon counts as freed by a push
/// only if a push the other way frees it too.
constexpr float NudgeSpeed = 0.3f;
/// Where the player's next balloon is grown beside one that rests, from its rim, on either side.
constexpr float BesideGap = 0.4f;
constexpr std::array<Vec2, 2> BesideDirections = {Vec2{-1, 0}, Vec2{1, 0}};
/// A button's width, across its cap.
constexpr float ButtonWidth = 2.1f;
/// How far past a wall's outer face the end of a piece may be set into it.
constexpr float SetIntoWalls = 0.1f;
/// How close a piece must be to hold a balloon.
constexpr float TouchMargin = 0.05f;

/// A climb brings up the balloons of the room below, half as large as they were there. There, balloons of one of these
/// sizes are grown across the room for each climb, and each is given so long to reach the lock, which takes them all.
constexpr std::array<float, 5> BelowColumns = {-3.6f, -1.8f, 0, 1.8f, 3.6f};
constexpr float BelowHeight = -4;
constexpr float BelowRiseSeconds = 1.5f;
constexpr std::array<float, 7> BelowSizes = {1, 2, 3, 4, 5, 6, 6.9f};
constexpr const char* BelowRoom = R"({"lock": {"kind": "rope", "value": 300, "fixed": true}})";

/// A player lets a balloon go at any moment of the rounds of the room's moving pieces. In a room with one, each point
/// and size is let go after its own span of play since the room was loaded, the spans stepping through the longest
/// round by the golden share, so that any run of tries meets every part of every round about evenly.
constexpr float MomentStep = 0.618034f;
/// Where balloons are let go one after another in a room whose pieces come round again, each takes whichever of so
/// many of the next moments of that sequence comes soonest, rather than waiting up to a whole round for the next.
constexpr int MomentsAhead = 6;
/// Where no balloon starts at that moment, inside a moving piece, the finger is tried again so much later, a few times.
constexpr float StartRetrySeconds = 1;
constexpr int StartRetries = 3;

constexpr int SpareMoves = 10;
/// The room's lock is set so high that no balloon breaks it, so that each is watched in the room that it was let go in.
constexpr int UnbreakableLock = 1'000'000;
constexpr int TestedLevel = 2;
constexpr int RoomsInLevel = 3;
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

/// The gate that this collider is part of, if it waits for its buttons.
Button3DDoor* ClosedGate(const Collider2D& collider) {
    for (const Object* piece = &collider.object; piece; piece = piece->Parent())
        if (Button3DDoor* gate = piece->Get<Button3DDoor>()) return gate->opened ? nullptr : gate;
    return nullptr;
}

/// Where a balloon is left for good.
struct Trap {
    Vec2 grownAt;
    float diameter;
    /// As it rests, which may be less than it was grown to.
    float restingDiameter;
    Vec2 restsAt;
    /// The objects that it touches.
    std::vector<std::string> against;
    /// False when it is still about when it is no longer watched, pushed to and fro or freed only to be held again.
    bool settles = true;
    /// It came up from the room below.
    bool climbed = false;
};

/// A balloon let go at a point.
struct Outcome {
    /// False when no balloon could start there, inside a piece.
    bool grown = false;
    /// When it was let go.
    float diameter = 0;
    std::optional<Trap> trap;
    /// A push freed a balloon at rest, and a push the other way has to be tried as well.
    bool pushed = false;
};

void PrintTo(const RoomFile& room, std::ostream* out) {
    *out << room.path;
}

void PrintTo(const Trap& trap, std::ostream* out) {
    if (trap.climbed)
        *out << fmt::format("\n  brought up from balloons {:.2f} across below, ", trap.diameter);
    else
        *out << fmt::format("\n  grown at ({:.1f}, {:.1f}) to {:.2f} across, ", trap.grownAt.x, trap.grownAt.y,
                            trap.diameter);
    *out << fmt::format("{} {:.2f} across at ({:.2f}, {:.2f}) against {}", trap.settles ? "rests" : "is still about",
                        trap.restingDiameter, trap.restsAt.x, trap.restsAt.y, fmt::join(trap.against, ", "));
}

/// Grows a balloon at each point of a grid over the room, until it is wedged and to each smaller size, lets it go, and
/// requires it to pay the lock, drain into a piece, pop or leave the room; and the same of balloons that a climb
/// brings up from the room below. One that comes to rest must be freed within a few seconds: by a piece that gives way,
/// once the crate that holds it is shaken, by a gate that its buttons open, by pushes either way or by the player's
/// next balloon grown beside it. Only one that holds a button down is excused. The copies that a gate makes are
/// followed as the balloon is. Each balloon is let go in a room as it was when the level started, or as it has become
/// since then by itself: one that a balloon changed is loaded again.
class RoomShedding : public Testing::LevelTest {
protected:
    /// Boots into a level whose first room is that of `path`, with rooms above it, so that a lock that opens climbs on
    /// rather than ending the level.
    void Prepare(const std::string& path) {
        roomPath = path;
        dirty = true;
        round.reset();
        moments = 0;
        ahead.clear();
        comesRound = false;
        if (!std::exchange(booted, true)) {
            Boot(
                fmt::format(R"({{"BrassfoldMasterTest": {{"isEnabled": true, "levelStepCount": {}}}}})", RoomsInLevel));
            for (GenericBoosterConfig* booster : Boosters::Instance().All()) booster->SetHasShownTuto(true);
            // Each room is tried with all its pieces, as the top room of a level has them.
            ABTestHandlerSO& remote = ABTestHandlerSO::Instance();
            remote.CUSTOM_MAX_ENEMY_FIRST_PORTION.clear();
            remote.CUSTOM_MAX_ENEMY_OTHER_PORTIONS.clear();
            QZResources::Register<Level>(BelowPath, [](Object& root) -> Level& {
                Level& level = root.Add<Level>();
                RoomLoader::Furnish(level, Json::Parse(BelowRoom));
                return level;
            });
        }
        Levels() = {path, AboveRoom};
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

    static std::vector<std::string>& Levels() { return LevelManager::Instance().levelLists.front().levelsPath; }
    static BalloonManager& Manager() { return *BalloonManager::Instance(); }
    static Level& Room() { return *Game().currentGameLevel; }
    static Vec2 InRoom(Vec2 world) { return Vec2(Room().transform.InverseTransformPoint({world, 0})); }
    static Vec2 InWorld(Vec2 point) { return Vec2(Room().transform.TransformPoint({point, 0})); }
    static float RoomScale() { return Room().transform.WorldScale().x; }

    /// Makes the room in play as it was when the level started, or as it would be by now with no balloon let go, and in
    /// a room whose pieces move by themselves runs it on to a moment of their rounds: the span of play since the room
    /// was loaded at which the balloon is let go, or the one given. A room is loaded again only when a balloon has
    /// changed it, or when a piece that does not come round again has already walked past that span: loading the
    /// level again takes longer than most balloons take to pay.
    void Fresh(std::optional<float> at = std::nullopt) {
        if (!dirty) {
            for (Balloon* each : Manager().GetBalloons()) each->Vanish();
            RunFrames(2);
            dirty = Snapshot() != fresh;
        }
        if (!dirty && moving && !at) {
            at = NextMoment(Elapsed());
            dirty = !comesRound && *at < Elapsed();
        }
        if (dirty) {
            ReloadAt(TestedLevel);
            // The room's enemies set off with the scene, before the first touch: each balloon meets them on the move,
            // as a player's does.
            for (const Enemy* enemy : Room().object.GetAllInChildren<Enemy>())
                EXPECT_TRUE(enemy->active) << enemy->object.Path() << " stands still as the level starts";
            StartPlay();
            ++loads;
            EXPECT_EQ(RoomNames().front(), roomPath.substr(roomPath.rfind('/') + 1));
            fresh = Snapshot();
            moving = ChangesByItself();
            comesRound = moving && ComesRound();
            loadedAt = Time::Now();
            if (!round) round = LongestRound();
            if (moving && !at) at = NextMoment(0);
        }
        if (moving) RunSeconds(*at - Elapsed());
        Ready();
        dirty = false;
        met.clear();
        disturbed = false;
    }
    float Elapsed() const { return Time::Now() - loadedAt; }
    /// The span of play since the room was loaded at which the next balloon is let go, from `elapsed` on. In a room
    /// whose pieces come round again a moment is met a whole number of rounds later as well.
    float NextMoment(float elapsed) {
        while (int(ahead.size()) < (comesRound ? MomentsAhead : 1)) ahead.push_back(moments++);
        const auto waitFor = [&](int moment) {
            const float wait = MomentAt(moment) - elapsed;
            if (!comesRound) return wait;
            return *round > 0 ? wait - std::floor(wait / *round) * *round : std::max(wait, 0.f);
        };
        const auto soonest =
            std::ranges::min_element(ahead, [&](int one, int other) { return waitFor(one) < waitFor(other); });
        const float at = elapsed + waitFor(*soonest);
        ahead.erase(soonest);
        return at;
    }
    /// The span of play since the room was loaded after which the `moment`th balloon is let go.
    float MomentAt(int moment) const {
        const float share = MomentStep * float(moment);
        return round ? (share - std::floor(share)) * *round : 0;
    }
    /// Lets the room in play take any number of balloons, and the player make them.
    void Ready() {
        // A tip's bubble and the words of praise stop nothing and let the finger through, and placing them clear of
        // the balloons and numbers takes the most of each frame; the bar of the level's progress only shows it.
        for (InGameTutorialPopup* tip : FindAllInScene<InGameTutorialPopup>()) tip->SetEnabled(false);
        for (ChearingText* praise : FindAllInScene<ChearingText>()) praise->SetEnabled(false);
        for (FullScreenProgressBar* bar : FindAllInScene<FullScreenProgressBar>()) bar->SetEnabled(false);
        if (RopeBase* lock = Room().FirstLock(); lock && lock->eRopeType == ERopeType::MAIN)
            lock->value = UnbreakableLock;
        // A counter would lose the level on the last move, before the balloon has gone where it goes.
        Moves().SetNumberOfMove(SpareMoves);
        excused.clear();
    }

    /// Whether the room has a piece that moves or changes by itself, or with the balloons that the player lets go: as
    /// such a piece is elsewhere or in another state once a balloon has been watched, a room with one is loaded again
    /// after each balloon let go, and each meets it as the level started.
    static bool ChangesByItself() {
        const Object& room = Room().object;
        return !room.GetAllInChildren<Enemy>(Search::IncludeInactive).empty() ||
               !room.GetAllInChildren<PathBase>(Search::IncludeInactive).empty() ||
               !room.GetAllInChildren<Shooter>(Search::IncludeInactive).empty() ||
               !room.GetAllInChildren<DelayedEnable>(Search::IncludeInactive).empty() ||
               !room.GetAllInChildren<ElementsSpawner>(Search::IncludeInactive).empty();
    }
    /// The longest that a moving piece of the room takes to come back to where it was: a machine's way round its path
    /// or there and back, a bouncer's way across the room and up it, an urchin's cycle, a cannon's or a nest's first
    /// shot and the wait for the next, and a delayed piece's wait as long again after it.
    static float LongestRound() {
        const Object& room = Room().object;
        float longest = 0;
        for (const PathBase* path : room.GetAllInChildren<PathBase>(Search::IncludeInactive))
            if (path->bezierCurve && path->speed != 0)
                longest = std::max(longest, (path->bezierCurve->loop ? 1.f : 2.f) *
                                                path->bezierCurve->totalCurveLength / std::abs(path->speed));
        for (const Enemy* enemy : room.GetAllInChildren<Enemy>(Search::IncludeInactive)) {
            if (!enemy->staticEnemy && enemy->speed > 0)
                longest = std::max(longest, (RoomLayout::InnerWidth + RoomLayout::Height) / enemy->speed);
            if (const auto* urchin = dynamic_cast<const SpikesToggle*>(enemy))
                longest = std::max(longest, urchin->initialDelay + urchin->spikesTime + urchin->noSpikesTime);
        }
        for (const Shooter* cannon : room.GetAllInChildren<Shooter>(Search::IncludeInactive))
            longest = std::max(longest, cannon->initialShootDelay + cannon->shootCooldown);
        for (const DelayedEnable* delayed : room.GetAllInChildren<DelayedEnable>(Search::IncludeInactive))
            longest = std::max(longest, 2 * delayed->extraDelayTime);
        for (const ElementsSpawner* nest : room.GetAllInChildren<ElementsSpawner>(Search::IncludeInactive))
            if (nest->spawnType == ESpawnType::Time)
                longest = std::max(longest, nest->initialDelayTime + nest->spawnCooldownTime);
        return longest;
    }
    /// Whether the room's moving pieces all come round again by themselves, so that the room never is as it was at an
    /// earlier span of play: not so where a piece shows up once or a nest adds to the room.
    static bool ComesRound() {
        const Object& room = Room().object;
        return room.GetAllInChildren<DelayedEnable>(Search::IncludeInactive).empty() &&
               room.GetAllInChildren<ElementsSpawner>(Search::IncludeInactive).empty();
    }
    /// Whether that is part of an enemy, a machine or a cannon, which move by themselves.
    static bool MovesByItself(const Object& object) {
        return object.GetInParents<Enemy>() || object.GetInParents<PathBase>() || object.GetInParents<Shooter>();
    }
    /// Where each body of the room that balloons move is, how fast and how large, which of its colliders meet
    /// anything, how many enemies and balloons are left, what each of its numbered pieces still asks apart from its
    /// lock, and what its crates, buttons, gates, sockets and fans remember. The rope, the enemies, the machines and
    /// the cannons move by themselves: a balloon that touches one of them changes the room.
    static std::vector<float> Snapshot() {
        std::vector<float> state;
        const Object& room = Room().object;
        for (const Rigidbody2D* body : room.GetAllInChildren<Rigidbody2D>()) {
            if (MovesByItself(body->object) || body->object.GetInParents<RopeBase>() == Room().FirstLock()) continue;
            state.insert(state.end(), {body->Position().x, body->Position().y, body->Angle(), float(body->Type()),
                                       body->Velocity().x, body->Velocity().y, body->transform.WorldScale().x});
        }
        for (const Collider2D* collider : room.GetAllInChildren<Collider2D>(Search::IncludeInactive))
            if (!MovesByItself(collider->object)) state.push_back(collider->IsActiveAndEnabled());
        state.push_back(float(room.GetAllInChildren<Enemy>().size()));
        // A balloon that a hole swallows stays at its bottom, out of the balloons in play.
        state.push_back(float(FindAllInScene<Balloon>().size()));
        for (const RopeBase* lock : room.GetAllInChildren<RopeBase>())
            if (lock != Room().FirstLock()) state.push_back(float(lock->value));
        for (const Button3DDoor* gate : room.GetAllInChildren<Button3DDoor>()) state.push_back(gate->opened);
        for (const Button3D* button : room.GetAllInChildren<Button3D>()) state.push_back(button->active);
        for (const Gonflo::Box* crate : room.GetAllInChildren<Gonflo::Box>())
            state.insert(state.end(), {float(crate->shakeEnabled), float(crate->readyToShake)});
        for (const ConnectPiece* socket : room.GetAllInChildren<ConnectPiece>()) state.push_back(socket->IsConnected());
        for (const FanObject* fan : room.GetAllInChildren<FanObject>()) state.push_back(fan->active);
        return state;
    }

    /// Grows a balloon at that point until it is wedged, or until it is `diameter` across, and lets it go. A push that
    /// frees a resting balloon is tried the other way as well, with the same balloon in a fresh room at the same
    /// moment.
    Outcome TryPoint(Vec2 point, float diameter = 0) {
        Outcome outcome = TryPointPushing(point, diameter, 1);
        if (outcome.grown && !outcome.trap && outcome.pushed) {
            dirty = true;
            outcome.trap = TryPointPushing(point, outcome.diameter, -1, pressedAt).trap;
        }
        return outcome;
    }
    Outcome TryPointPushing(Vec2 point, float diameter, float push, std::optional<float> at = std::nullopt) {
        Fresh(at);
        Outcome outcome;
        outcome.grown = Grow(point, diameter, outcome.diameter);
        for (int retry = 0; !outcome.grown && moving && retry < StartRetries; ++retry) {
            RunSeconds(StartRetrySeconds);
            outcome.grown = Grow(point, diameter, outcome.diameter);
        }
        if (!outcome.grown) {
            dirty = Moves().NumberOfMove() != SpareMoves || disturbed;
            return outcome;
        }
        pushing = push;
        outcome.trap = Watch(point, outcome.diameter, false, outcome.pushed);
        // Where the pieces move by themselves the room is as it would be with no balloon let go only while its
        // balloons have kept clear of them and gone to the lock: one that popped, stayed or was let go by a gate may
        // have set something off on its way.
        dirty = moving && (!comesRound || outcome.trap || !LeftAsItWas());
        return outcome;
    }
    /// Whether every balloon of the try kept clear of the pieces that move by themselves and has paid.
    bool LeftAsItWas() const {
        return !disturbed && Game().CurrentLevelIndex() == 0 &&
               std::ranges::all_of(met, [](const BalloonHandle& balloon) {
                   return balloon && !balloon->IsPopped() && (balloon->hasTouchedTheRope || AtTheLock(*balloon));
               });
    }
    /// Runs a frame, and notes the balloons in play and whether one of them touches a piece that moves by itself.
    void Step() {
        RunFrames();
        if (!comesRound) return;
        for (Balloon* each : Manager().GetBalloons()) {
            if (std::ranges::find(met, each, &BalloonHandle::Get) == met.end()) met.push_back(each);
            if (disturbed) continue;
            const QueryFilter others{.ignore = &each->object};
            for (const Collider2D* collider : Physics2D::OverlapCircleAll(
                     each->transform.Position2D(), each->Scale() / 2 + TouchMargin * RoomScale(), others))
                disturbed |= MovesByItself(collider->object);
        }
    }

    /// Grows a balloon at that point of the room in play until it is wedged, or until it is `diameter` across, and lets
    /// it go; false if none started there.
    bool Grow(Vec2 point, float diameter, float& grown) {
        pressedAt = Elapsed();
        Input::PressFinger(Camera::Main()->WorldToScreenPoint({InWorld(point), 0}));
        Step();
        Step();
        BalloonHandle balloon = Manager().CurrentBalloon();
        if (!balloon) {
            Input::LiftFinger();
            RunFrames(2);
            return false;
        }
        const float scale = RoomScale();
        grown = balloon->Scale() / scale;
        int still = 0;
        for (int frame = 0; frame < int(LongestGrowth * 60) && still < StillFrames; ++frame) {
            if (diameter > 0 && grown >= diameter) break;
            Step();
            if (!balloon || balloon->IsPopped()) break;
            still = std::abs(balloon->Scale() / scale - grown) < GrowthNoise ? still + 1 : 0;
            grown = balloon->Scale() / scale;
        }
        Input::LiftFinger();
        return true;
    }

    /// Starts play in a room below the tested one, which the next climb brings up.
    void PlayTheRoomBelow() {
        Levels() = {BelowPath, roomPath, AboveRoom};
        ReloadAt(TestedLevel);
        StartPlay();
        Levels() = {roomPath, AboveRoom};
        dirty = true;
        Moves().SetNumberOfMove(SpareMoves);
    }
    /// Grows balloons of that size across the room below, which pay its lock and wait there, breaks the lock, lets the
    /// climb bring them up, and follows them in the room.
    Outcome TryFromBelow(float diameter) {
        const float moment = NextMoment(0);
        Outcome outcome = TryFromBelowPushing(diameter, 1, moment);
        if (outcome.grown && !outcome.trap && outcome.pushed)
            outcome.trap = TryFromBelowPushing(diameter, -1, moment).trap;
        return outcome;
    }
    /// The climb comes at that span of play after the balloons have gone up to the lock below.
    Outcome TryFromBelowPushing(float diameter, float push, float moment) {
        PlayTheRoomBelow();
        Outcome outcome;
        for (const float x : BelowColumns) {
            float grown = 0;
            if (!Grow({x, BelowHeight}, diameter, grown)) continue;
            outcome.grown = true;
            outcome.diameter = std::max(outcome.diameter, grown);
            RunSeconds(BelowRiseSeconds);
        }
        if (!outcome.grown) return outcome;
        RunSeconds(moment);
        // The lock breaks at once, rather than counting down what is left.
        RopeBase& lock = *Room().FirstLock();
        lock.UpdateValue(lock.value);
        lock.nextValue = 1;
        RunUntil([] { return Game().CurrentLevelIndex() > 0; });
        RunFrames(2);
        RunUntil([] { return !Game().InTransition(); });
        EXPECT_EQ(Room().object.name, roomPath.substr(roomPath.rfind('/') + 1));
        Ready();
        pushing = push;
        outcome.trap = Watch({0, BelowHeight}, outcome.diameter, true, outcome.pushed);
        return outcome;
    }

    /// Follows the balloons in play until none is left loose; the trap of the first that is not freed.
    std::optional<Trap> Watch(Vec2 point, float diameter, bool climbed, bool& pushed) {
        const auto trapOf = [&](const Balloon& balloon, std::vector<std::string> against) {
            Trap trap{point, diameter, balloon.Scale() / RoomScale(), InRoom(balloon.transform.Position2D()),
                      std::move(against)};
            trap.climbed = climbed;
            return trap;
        };
        const int room = Game().CurrentLevelIndex();
        // One that an enemy or a machine keeps jostling under a crate that still hangs, or under a gate that waits for
        // its buttons, never comes to rest; once the player's next balloon shakes the crate or presses the buttons it
        // is watched again from there, and has to leave the room.
        for (bool shaken = false;; shaken = true) {
            float resting = 0;
            for (int frame = 0; frame < int(LongestWatch * 60); ++frame) {
                Step();
                // A counter that opens lets them all climb on.
                if (Game().CurrentLevelIndex() != room) return std::nullopt;
                const std::vector<Balloon*> loose = LooseBalloons();
                if (loose.empty()) return std::nullopt;
                // Past a wall nothing brings it back.
                for (const Balloon* each : loose)
                    if (std::abs(InRoom(each->transform.Position2D()).x) >
                        RoomLayout::HalfWidth + RoomLayout::WallThickness) {
                        Trap trap = trapOf(*each, {"nothing: it is outside the walls"});
                        trap.settles = false;
                        return trap;
                    }
                bool moving = false;
                // One that holds a button down jostles with it, and one under a gate that waits for its buttons may
                // slide to and fro under it: either is as good as at rest.
                for (const Balloon* each : loose)
                    moving |= glm::length(each->body->Velocity()) > RestSpeed * RoomScale() && !OnButton(*each) &&
                              !UnderClosedGate(*each);
                resting = moving ? 0 : resting + FrameSeconds;
                if (resting < RestSeconds) continue;
                resting = 0;
                if (Balloon* kept = Unfreed(loose, pushed)) {
                    std::vector<std::string> against;
                    for (const Collider2D* collider : Touching(*kept)) against.push_back(PieceName(*collider));
                    return trapOf(*kept, against);
                }
            }
            bool changed = false;
            for (Balloon* each : LooseBalloons())
                for (const Collider2D* collider : Touching(*each))
                    changed |= ShakeLoose(*collider) || OpenGate(*collider);
            if (shaken || !changed) break;
        }
        for (Balloon* each : LooseBalloons())
            if (!Excused(*each)) {
                std::vector<std::string> against;
                for (const Collider2D* collider : Touching(*each)) against.push_back(PieceName(*collider));
                Trap trap = trapOf(*each, against);
                trap.settles = false;
                return trap;
            }
        return std::nullopt;
    }

    struct Held {
        BalloonHandle balloon;
        Vec2 at;
    };

    /// Gives the resting balloons a few seconds to be freed, as the player would free them; the first that is not, and
    /// is not excused. `pushed` is set when a push freed one.
    Balloon* Unfreed(const std::vector<Balloon*>& resting, bool& pushed) {
        std::vector<Held> held;
        for (Balloon* each : resting)
            if (!Excused(*each)) held.push_back({each, each->transform.Position2D()});
        WaitForFreedom(held);
        // A crate hangs until a growing balloon touches it: the player's next balloon shakes one that holds a balloon.
        // A gate opens once the player's next balloons press its buttons.
        bool changed = false;
        for (const Held& each : held)
            for (const Collider2D* collider : Touching(*each.balloon))
                changed |= ShakeLoose(*collider) || OpenGate(*collider);
        if (changed) WaitForFreedom(held);
        // One that balances on the crown of a round piece was grown exactly under it, as no finger is: the slightest
        // push sends it off, where a wedged one stays.
        if (!held.empty()) {
            const size_t before = held.size();
            for (const Held& each : held) each.balloon->body->SetVelocity({pushing * NudgeSpeed * RoomScale(), 0});
            WaitForFreedom(held);
            pushed |= held.size() < before;
        }
        for (const Held& each : held) {
            if (!FreedBeside(each)) return each.balloon;
        }
        return nullptr;
    }

    /// Grows the player's next balloon beside a resting one, on either side, and lets it go; whether the resting one
    /// has been freed.
    bool FreedBeside(const Held& held) {
        const float radius = held.balloon->Scale() / RoomScale() / 2;
        for (const Vec2& direction : BesideDirections) {
            const Vec2 point = InRoom(held.at) + direction * (radius + BesideGap);
            if (std::abs(point.x) > RoomLayout::HalfWidth || point.y < RoomLayout::FloorY) continue;
            // It is followed from then on as any balloon is: one that frees another only to be kept itself frees none.
            if (float grown = 0; !Grow(point, 0, grown)) continue;
            std::vector<Held> still = {held};
            WaitForFreedom(still);
            if (still.empty()) return true;
        }
        return false;
    }

    /// Whether it holds a button down, as the room asks; it is then left out from here on.
    bool Excused(Balloon& balloon) {
        if (!OnButton(balloon)) return false;
        excused.push_back(&balloon);
        return true;
    }
    /// Whether it touches the rope: it has paid, or waits there for a counter that opens the room.
    static bool AtTheLock(const Balloon& balloon) {
        return std::ranges::any_of(
            Touching(balloon), [](const Collider2D* collider) { return collider->object.Layer() == LayersInt::ROPE; });
    }
    static bool UnderClosedGate(const Balloon& balloon) {
        return std::ranges::any_of(Touching(balloon), [](const Collider2D* collider) { return ClosedGate(*collider); });
    }
    /// Whether it presses a button's cap, before the button, rather than touching its side.
    static bool OnButton(const Balloon& balloon) {
        return std::ranges::any_of(Touching(balloon), [&balloon](const Collider2D* collider) {
            const Button3D* button = collider->object.GetInParents<Button3D>();
            if (!button) return false;
            const Vec3 at = button->transform.InverseTransformPoint(balloon.transform.Position());
            return std::abs(at.x) < ButtonWidth / 2 && at.y > 0;
        });
    }

    /// Runs until each has gone or moved away, for a few seconds at most, and keeps those that have not.
    void WaitForFreedom(std::vector<Held>& held) {
        for (int frame = 0; frame < int(FreeSeconds * 60) && !held.empty(); ++frame) {
            Step();
            std::erase_if(held, [](const Held& each) {
                const Balloon* balloon = each.balloon;
                return !balloon || !Loose(*balloon) ||
                       glm::distance(balloon->transform.Position2D(), each.at) > FreedDistance * RoomScale();
            });
        }
    }

    /// Shakes the crate of that collider, with its pile, if it still hangs.
    static bool ShakeLoose(const Collider2D& collider) {
        Gonflo::Box* box = collider.object.GetInParents<Gonflo::Box>();
        if (!box || box->shakeEnabled || box->rigidbody2D->Type() == BodyType::Dynamic) return false;
        if (Pile* pile = box->object.GetInParents<Pile>())
            for (Gonflo::Box* each : pile->object.GetAllInChildren<Gonflo::Box>()) each->Shake(true);
        else
            box->Shake(true);
        return true;
    }

    /// Opens the gate of that collider as its buttons do, if it waits for them.
    static bool OpenGate(const Collider2D& collider) {
        if (!ClosedGate(collider)) return false;
        for (const Button3D* button : Room().object.GetAllInChildren<Button3D>())
            Framework::Events().button3DEvent.Raise(button->buttonID, true);
        return true;
    }

    /// It has not paid, popped or left. A bomb's burst pays as it is born, and the pieces that a gate splits off a
    /// balloon that has paid, and the copies that a gate makes of it, have paid with it.
    static bool Loose(const Balloon& balloon) {
        return !balloon.IsPopped() && !balloon.hasTouchedTheRope && !AtTheLock(balloon);
    }
    /// Those in play that have not paid, popped or left, and are not excused.
    std::vector<Balloon*> LooseBalloons() {
        std::vector<Balloon*> loose;
        for (Balloon* each : Manager().GetBalloons())
            if (Loose(*each) && std::ranges::find(excused, each, &BalloonHandle::Get) == excused.end())
                loose.push_back(each);
        return loose;
    }

    static constexpr const char* BelowPath = "rooms/fixture_below";
    std::string roomPath;
    /// The room in play is not as it was when the level started.
    bool dirty = true;
    std::vector<float> fresh;
    /// The room has a piece that moves by itself, and so long is the longest round of one, once it has been loaded.
    bool moving = false;
    std::optional<float> round;
    /// Its moving pieces all come round again by themselves.
    bool comesRound = false;
    /// The moments used so far, those to be chosen from next, when the room in play was loaded and when the finger
    /// last went down in it.
    int moments = 0;
    std::vector<int> ahead;
    float loadedAt = 0;
    float pressedAt = 0;
    /// The balloons of the present try, and whether one of them touched a piece that moves by itself.
    std::vector<BalloonHandle> met;
    bool disturbed = false;
    int loads = 0;
    bool booted = false;
    int fixtures = 0;
    float pushing = 1;
    std::vector<BalloonHandle> excused;

    static std::vector<Collider2D*> Touching(const Balloon& balloon) {
        const QueryFilter solid{.triggers = false, .ignore = &balloon.object};
        return Physics2D::OverlapCircleAll(balloon.transform.Position2D(),
                                           balloon.Scale() / 2 + TouchMargin * RoomScale(), solid);
    }

    /// The solid parts of pieces that reach past the outer faces of both walls at once, further than a rail's ends are
    /// set into them.
    static std::vector<std::string> PiecesOverTheWalls() {
        std::map<const Object*, Rect> parts;
        for (const Collider2D* collider : Room().object.GetAllInChildren<Collider2D>()) {
            // The rope is tied to both walls.
            if (collider->IsTrigger() || collider->object.GetInParents<RoomShell>() ||
                collider->object.GetInParents<RopeBase>())
                continue;
            const Rect bounds = collider->WorldBounds();
            const Rect inRoom{InRoom(bounds.min), InRoom(bounds.max)};
            const auto [at, added] = parts.try_emplace(&collider->object, inRoom);
            if (!added) at->second = {glm::min(at->second.min, inRoom.min), glm::max(at->second.max, inRoom.max)};
        }
        std::vector<std::string> over;
        for (const auto& [part, span] : parts)
            if (span.max.x - span.min.x > RoomLayout::InnerWidth + 2 * (RoomLayout::WallThickness + SetIntoWalls))
                over.push_back(fmt::format("{} from x = {:.2f} to {:.2f}", part->Path(), span.min.x, span.max.x));
        return over;
    }

    /// The name of the room's child that holds the collider, which is the piece, or of the shell's part.
    static std::string PieceName(const Collider2D& collider) {
        const Object* piece = &collider.object;
        while (piece->Parent() && piece->Parent() != &Room().object && !piece->Parent()->Get<RoomShell>())
            piece = piece->Parent();
        return piece->name.empty() ? collider.object.Path() : piece->name;
    }
};

class RoomSheddingTest : public RoomShedding, public testing::WithParamInterface<RoomFile> {
protected:
    void SetUp() override { Prepare(GetParam().path); }
};

TEST_F(RoomShedding, ABalloonWedgedUnderAPieceIsKeptButOneThatAGateLetsOnIsNot) {
    // A diamond in the middle, with gaps beside it narrower than the full balloon that grows under it.
    PrepareRoom(R"({"lock": 30, "pieces": [{"kind": "block", "at": [0, 1.5], "size": [1.5, 1.5], "angle": 45}]})");
    const Outcome full = TryPoint({0.5f, -3});
    ASSERT_TRUE(full.grown && full.trap);
    EXPECT_GT(full.trap->restingDiameter, 6.5f);
    EXPECT_LT(full.trap->restsAt.y, 0);
    EXPECT_THAT(full.trap->against, testing::Contains("block"));
    EXPECT_FALSE(TryPoint({0, 3.5f}).trap) << "above it";
    const Outcome smaller = TryPoint({0.5f, -3}, full.diameter / 2);
    EXPECT_NEAR(smaller.diameter, full.diameter / 2, 0.1f);
    EXPECT_FALSE(smaller.trap) << "it passes beside the diamond";

    // A gate across the room opens once its button, out of reach above it, is pressed.
    PrepareRoom(R"({"lock": 30, "pieces": [{"kind": "gate", "at": [0, 1.5], "buttons": [0]},
                                           {"kind": "button", "at": [3, 3.5], "id": 0}]})");
    const Outcome gated = TryPoint({0, -3});
    EXPECT_TRUE(gated.grown);
    EXPECT_FALSE(gated.trap);
    // A shelf over the gate keeps what the open gate lets up.
    PrepareRoom(R"({"lock": 30, "pieces": [{"kind": "gate", "at": [0, 0], "buttons": [0]},
                                           {"kind": "block", "at": [0, 2], "size": [9, 0.5]},
                                           {"kind": "button", "at": [3, 3.5], "id": 0}]})");
    const Outcome shelved = TryPoint({0, -3});
    ASSERT_TRUE(shelved.trap);
    EXPECT_GT(shelved.trap->restsAt.y, -1.6f) << "it rests higher than the gate held it";
    EXPECT_THAT(shelved.trap->against, testing::Contains("block"));
}

TEST_F(RoomShedding, ABalloonAgainstAPieceThatMovesIsKeptUnlessItIsFreed) {
    // A plank that turns about the middle of the room: a balloon wider than the gap between its pivot and a wall
    // pushes it round until it stands up, and stays there.
    PrepareRoom(R"({"lock": 30, "pieces": [{"kind": "spinner", "at": [0, 1], "length": 4, "angle": 15}]})");
    const Outcome full = TryPoint({-2.4f, -3.2f});
    ASSERT_TRUE(full.grown);
    const Outcome wide = TryPoint({-2.4f, -3.2f}, full.diameter * 2 / 3);
    ASSERT_TRUE(wide.trap);
    EXPECT_GT(wide.trap->restingDiameter, 4.5f);
    EXPECT_THAT(wide.trap->against, testing::Contains("spinner"));

    // A small balloon rests under a crate, which falls once the player's next balloon shakes it.
    PrepareRoom(R"({"lock": 30, "pieces": [{"kind": "crate", "at": [0, 1], "size": [1.5, 1.5]}]})");
    const Outcome crated = TryPoint({0, -3}, 1.2f);
    EXPECT_TRUE(crated.grown);
    EXPECT_FALSE(crated.trap);
}

TEST_F(RoomShedding, ABalloonThatOnlyAPushOneWayFreesIsKept) {
    // A flat shelf out of the left wall: a small balloon under it slides out to the right when pushed that way, but a
    // push to the left and the balloons grown beside it only press it into the corner.
    PrepareRoom(R"({"lock": 30, "pieces": [{"kind": "block", "at": [-3, 1], "size": [3, 0.5]}]})");
    const Outcome cornered = TryPoint({-3.9f, -1}, 0.9f);
    ASSERT_TRUE(cornered.trap);
    EXPECT_LT(cornered.trap->restsAt.x, -3.5f);
    EXPECT_THAT(cornered.trap->against, testing::Contains("block"));
}

TEST_F(RoomShedding, BalloonsAreLetGoAtEveryMomentOfTheRoom) {
    // A shelf out of the left wall that pops in a while into play: a small balloon let go early rises past where it
    // will stand, and one let go later is cornered under it.
    PrepareRoom(R"({"lock": 30, "pieces": [{"kind": "delayed", "seconds": 6,
                                           "piece": {"kind": "block", "at": [-3, 1], "size": [3, 0.5]}}]})");
    std::vector<bool> kept;
    for (int each = 0; each < 4; ++each) kept.push_back(TryPoint({-3.9f, -1}, 0.9f).trap.has_value());
    EXPECT_THAT(kept, testing::Contains(true));
    EXPECT_THAT(kept, testing::Contains(false));
}

TEST_F(RoomShedding, BalloonsShareALoadOfAMovingRoomUntilOneChangesIt) {
    // A saw that keeps to the top left corner, out of the way, and a crate that a growing balloon shakes down.
    PrepareRoom(R"({"lock": 30, "pieces": [
        {"kind": "path", "points": [[-4, 3], [-3, 3]], "speed": 1, "riders": [{"kind": "saw", "radius": 0.3}]},
        {"kind": "crate", "at": [0, 1], "size": [1.5, 1.5]}]})");
    for (int each = 0; each < 2; ++each) EXPECT_FALSE(TryPoint({3, -3}, 1).trap);
    EXPECT_EQ(loads, 1) << "balloons that paid and met nothing leave the room as it would be by itself";
    EXPECT_FALSE(TryPoint({0, -3}, 1.2f).trap) << "the crate falls";
    EXPECT_FALSE(TryPoint({3, -3}, 1).trap);
    EXPECT_EQ(loads, 2) << "the balloon after the crate fell meets it hanging";
    // A balloon that the saw pops changes the room too: its pieces may have set something off.
    const int loaded = loads;
    TryPoint({-3.5f, 2}, 1);
    TryPoint({3, -3}, 1);
    EXPECT_EQ(loads, loaded + 1);
}

TEST_F(RoomShedding, BalloonsThatAClimbBringsUpAreFollowed) {
    // A shelf low across the room, which only the balloons from the room below come under.
    PrepareRoom(R"({"lock": 30, "pieces": [{"kind": "block", "at": [0, -4.6], "size": [8.6, 0.4]}]})");
    const Outcome climbed = TryFromBelow(2);
    ASSERT_TRUE(climbed.grown);
    ASSERT_TRUE(climbed.trap);
    EXPECT_TRUE(climbed.trap->climbed);
    EXPECT_LT(climbed.trap->restsAt.y, -4.6f);
}

TEST_F(RoomShedding, AClimbLiftsBalloonsOutOfARaisedFloor) {
    // The rising floor drives the balloons into a block that stands on it across the room; they go on up over it.
    PrepareRoom(R"({"lock": 30, "pieces": [{"kind": "block", "at": [0, -4.5], "size": [10, 4.5]}]})");
    for (const float diameter : {3.f, 6.f}) {
        const Outcome climbed = TryFromBelow(diameter);
        ASSERT_TRUE(climbed.grown);
        EXPECT_FALSE(climbed.trap) << diameter;
    }
}

TEST_F(RoomShedding, AClimbSetsDownABalloonThatItFlungPastAWall) {
    // The rising floor can drive a small balloon into the end of a plank that hangs down to just above it, which flings
    // the balloon out sideways; here it is sent past the wall on each side as the floor reaches the room.
    PrepareRoom(R"({"lock": 30})");
    for (const float side : {-1.f, 1.f}) {
        PlayTheRoomBelow();
        float grown = 0;
        ASSERT_TRUE(Grow({0, BelowHeight}, 1, grown));
        RunSeconds(BelowRiseSeconds);
        RopeBase& lock = *Room().FirstLock();
        lock.UpdateValue(lock.value);
        lock.nextValue = 1;
        RunUntil([] { return Game().InTransition(); });
        ASSERT_EQ(Manager().GetBalloons().size(), 1u);
        Balloon& flung = *Manager().GetBalloons().front();
        RunUntil(
            [&] { return !Game().InTransition() || InRoom(flung.transform.Position2D()).y > RoomLayout::FloorY - 1; });
        ASSERT_TRUE(Game().InTransition());
        flung.transform.SetPosition({InWorld({side * (RoomLayout::HalfWidth + 3), RoomLayout::FloorY - 0.5f}), 0});
        RunUntil([] { return !Game().InTransition(); });
        const Vec2 at = InRoom(flung.transform.Position2D());
        EXPECT_LE(std::abs(at.x), RoomLayout::HalfWidth) << side;
        EXPECT_GE(at.y, RoomLayout::FloorY) << side;
        Ready();
        bool pushed = false;
        EXPECT_FALSE(Watch({0, BelowHeight}, grown, true, pushed)) << side;
    }
}

TEST_P(RoomSheddingTest, ShedsEveryBalloon) {
    Fresh();
    EXPECT_THAT(PiecesOverTheWalls(), testing::IsEmpty())
        << "content/" << roomPath << ".json has pieces wider than the room, which hang over both walls";
    std::vector<Trap> traps;
    const std::vector<Vec2> points = GridPoints();
    int grown = 0;
    for (const Vec2& point : points) {
        const Outcome full = TryPoint(point);
        if (!full.grown) continue;
        ++grown;
        if (full.trap) {
            traps.push_back(*full.trap);
            continue;
        }
        // One trap a point is enough to show it; the room is mended, and tried again.
        for (const float size : SmallerSizes(full.diameter))
            if (const Outcome release = TryPoint(point, size); release.trap) {
                traps.push_back(*release.trap);
                break;
            }
    }
    for (const Vec2& point : WallPoints())
        if (const Outcome release = TryPoint(point, TapSize); release.trap) traps.push_back(*release.trap);
    for (size_t size = 0; size < BelowSizes.size(); size += (PointStride > 1 ? 3 : 1))
        if (const Outcome release = TryFromBelow(BelowSizes[size]); release.trap) traps.push_back(*release.trap);
    EXPECT_THAT(traps, testing::IsEmpty()) << "content/" << roomPath << ".json keeps balloons for good";
    // A room that is mostly wall is a mistake too, or the touches went astray.
    EXPECT_GE(grown, int(points.size()) / 3) << "content/" << roomPath << ".json";
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomSheddingTest, testing::ValuesIn(ShippedRooms()),
                         [](const testing::TestParamInfo<RoomFile>& info) { return info.param.name; });

}  // namespace
