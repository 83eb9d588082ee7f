/*
 * Plays the game on room files replaced by path through the `content` option, and checks what it
 * does with unusual and with damaged ones. Valid but crowded rooms must play on without a line of
 * error, while a damaged room must end the game with status 1 and one line that names the file and
 * the spot in it. The helpers build the text of a whole room as JSON, which a test hands to Boot
 * or Launch; the verdict then comes from the game's phase, its exit status and its standard error.
 * The last test reuses one data folder over several runs, so the order of its steps matters.
 */
#include <filesystem>
#include <sstream>

#include "engine/storage/resources.h"
#include "play/play_test.h"

namespace Testing {
namespace {

/// The room of the first level, in a copy of the game.
constexpr const char* FirstRoom = "rooms/first.json";
/// The second of the four rooms of level 2.
constexpr const char* UpperRoom = "rooms/campaign/02_2.json";

/// A piece of each kind that a room's pieces may hold, as the samples lay them. The locks, the end rooms' chests and
/// stars and the survival rounds' spawner have rooms of their own.
constexpr const char* EveryKind[] = {
    R"({"kind": "addGate", "at": [-2, 2.5], "value": 5, "width": 4})",
    R"({"kind": "bar", "at": [0, 1.5], "value": 15})",
    R"({"kind": "block", "at": [-3.6, 3.2], "size": [2, 0.8], "angle": 20})",
    R"({"kind": "bomb", "at": [0, 1.5]})",
    R"({"kind": "boosterTip", "booster": "FREEZE"})",
    R"({"kind": "boulder", "at": [-2, 1.5]})",
    R"({"kind": "button", "at": [3.35, 1.6], "angle": 180, "id": 0})",
    R"({"kind": "cactus", "at": [-2.5, -2.5]})",
    R"({"kind": "cannon", "at": [-3.7, -2], "angle": -90})",
    R"({"kind": "chain", "points": [[-4.4, 1.6], [-3.5, 2.3], [-2.9, 3.6]]})",
    R"({"kind": "crate", "at": [3, -3], "size": [1.3, 1.3]})",
    R"({"kind": "cushion", "outline": [[-4.6, 3.8], [-3, 3.5], [-2.7, 2.6], [-4.6, 1.2]], "edge": 0.3})",
    R"({"kind": "delayed", "at": [-0.4, -4.9], "seconds": 2, "piece": {"kind": "peg", "radius": 0.8}})",
    R"({"kind": "destroyer", "at": [0, 26], "size": [120, 4]})",
    R"({"kind": "enemy", "at": [-2, -2]})",
    R"({"kind": "enemyBlock", "at": [-2, 2], "value": 12, "drain": 2})",
    R"({"kind": "fan", "at": [-4.2, 0.5], "angle": 90, "reach": 6})",
    R"({"kind": "forbidden", "outline": [[-3, -1], [0, -0.2], [3, -1], [3.4, -3.6], [0, -5], [-3.4, -3.6]]})",
    R"({"kind": "gate", "at": [-1.2, 2], "width": 6.6, "buttons": [0]})",
    R"({"kind": "hole", "at": [-2.3, 1.5], "radius": 1.8})",
    R"({"kind": "key", "at": [-2.4, 2.5], "value": 12})",
    R"({"kind": "laser", "at": [-3.8, -4.6]})",
    R"({"kind": "ledge", "outline": [[-4.6, 4.4, "corner"], [-3.5, 4.1], [-2.8, 3.4], [-4.6, 2.4, "corner"]],
        "clones": [{"at": [7.4, -7], "angle": 180}]})",
    R"({"kind": "mine", "at": [-2.2, 0]})",
    R"({"kind": "multiplyGate", "at": [2, 2.5], "value": 3})",
    R"({"kind": "nest", "at": [-2.8, -1], "count": 1, "after": 2, "piece": {"kind": "enemy"}})",
    R"({"kind": "path", "points": [[-2.8, 0], [0, 2.2], [2.8, 0], [0, -2.2]], "loop": true,
        "riders": [{"kind": "saw", "radius": 0.5}, {"kind": "platform"}, {"kind": "fan", "reach": 2}]})",
    R"({"kind": "peg", "at": [-0.8, -4.6]})",
    R"({"kind": "pile", "at": [0, 0.5], "rows": ["..###..", ".#####."]})",
    R"({"kind": "pit", "at": [2.6, -1]})",
    R"({"kind": "pulser", "at": [2, -2]})",
    R"({"kind": "rail", "points": [[-4.6, 1.6], [-3.6, 2.3], [-2.8, 3.6]]})",
    R"({"kind": "relief", "outline": [[-3.4, 2.2], [-1.2, 3.4], [1.6, 2.6], [3.4, 3.6], [3, 0.6], [-2.6, 0.2]]})",
    R"({"kind": "row", "points": [[-4.2, -3.2], [-4.05, 0.4], [-4.2, 4]], "gap": 1,
        "pieces": [{"kind": "peg", "radius": 0.4}, {"kind": "crate", "size": [0.6, 0.6]}]})",
    R"({"kind": "saw", "at": [-3.3, -4.9]})",
    R"({"kind": "socket", "at": [-3.9, 3.6]})",
    R"({"kind": "sown", "points": [[-4, -5.6], [-3.4, -2], [-4, 1.5], [-3.4, 4.2]], "picture": "leaf"})",
    R"({"kind": "spinner", "at": [0, 0.5], "angle": 15, "length": 4.5})",
    R"({"kind": "splitGate", "at": [0, 2], "into": 3, "width": 5})",
    R"({"kind": "swingGate", "at": [-4.2, -2.5], "buttons": [1], "length": 4.2, "opensTo": 88})",
    R"({"kind": "syrup", "type": "speedupMoving", "outline": [[-3.6, -1], [-1, -0.6], [-0.8, -3.4], [-3.4, -3.6]]})",
    R"({"kind": "tip", "text": "Bigger!"})",
    R"({"kind": "urchin", "at": [-1.8, -1.5]})",
    R"({"kind": "water", "outline": [[-4.5, -3.6, "corner"], [0, -3.7], [4.5, -3.6, "corner"], [4.5, -6.25, "corner"],
        [-4.5, -6.25, "corner"]]})",
    R"({"kind": "whirlpool", "at": [-2.6, 1.5]})",
};

/// A room in which a nest brings in each of them, one after another, as soon as play starts.
std::string ANestOfEachKind() {
    Json pieces = Json::Array();
    // The nests start 0.1 apart: the first piece has an `after` of 0, the second of 0.1 and the
    // 45th and last of about 4.4. A new sample goes anywhere in the list and shifts those behind
    // it.
    float after = 0;
    for (const char* piece : EveryKind) {
        // Each sample keeps its own "at" inside the nest, which has none. The samples are parsed
        // here, in the test, so a slip in their JSON fails before the game ever starts.
        pieces.Push(Json::Object({{"kind", "nest"}, {"count", 1}, {"after", after}, {"piece", Json::Parse(piece)}}));
        after += 0.1f;
    }
    return Json::Object({{"lock", 30}, {"pieces", pieces}}).Dump();
}

/// The lines of the errors and exceptions that the game wrote.
std::vector<std::string> Complaints(const std::string& output) {
    // Only lines that begin with one of the two prefixes count. Warnings and other output pass, so
    // an empty result does not mean that the game wrote nothing.
    std::vector<std::string> complaints;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("error: ") || line.starts_with("exception: ")) complaints.push_back(line);
    return complaints;
}

// Adds nothing to PlayTest; it gives these tests a suite name of their own and DamagedRoom its
// base.
class RoomFiles : public PlayTest {};

TEST_F(RoomFiles, ARoomWithANestOfEachKindPlaysThrough) {
    Boot({.content = {{FirstRoom, ANestOfEachKind()}}});
    // A win is not asked for, since a room with all the hazards at once is not laid out to be won;
    // it must only come to an end.
    EXPECT_NE(Play(), "stuck");
    // Read after the play, so that it covers what was written as the nests brought their pieces
    // in, and not just as the room loaded.
    EXPECT_THAT(Complaints(ErrorOutput()), testing::IsEmpty());
}

/// A room of a lock of 30 whose pieces are `count` times `piece`.
std::string Repeated(const char* piece, int count) {
    Json pieces = Json::Array();
    for (int i = 0; i < count; ++i) pieces.Push(Json::Parse(piece));
    return Json::Object({{"lock", 30}, {"pieces", pieces}}).Dump();
}

/// A room with a pile of that many rows of that many crates.
std::string APile(int side) {
    // The pile is square and counts as a single piece, so it meets the limit on crates and not the
    // one on pieces: a side of 20 makes exactly the 400 allowed, and a side of 300 makes 90,000.
    Json rows = Json::Array();
    for (int row = 0; row < side; ++row) rows.Push(std::string(std::size_t(side), '#'));
    return Json::Object({{"lock", 30}, {"pieces", Json::Array({Json::Object({{"kind", "pile"}, {"rows", rows}})})}})
        .Dump();
}

/// A room with a ledge of that many copies.
std::string ALedgeCopied(int count) {
    Json ledge =
        Json::Parse(R"({"kind": "ledge", "outline": [[-4.6, 4.4, "corner"], [-3.5, 4.1], [-4.6, 2.4, "corner"]]})");
    // The copies belong to one ledge, so the room still has one piece and only the limit on copies
    // can refuse it.
    Json clones = Json::Array();
    for (int i = 0; i < count; ++i) clones.Push(Json::Parse(R"({"at": [0, -1]})"));
    ledge.Set("clones", clones);
    return Json::Object({{"lock", 30}, {"pieces", Json::Array({ledge})}}).Dump();
}

/// The most balloons that a room keeps in play, however its gates multiply them.
constexpr std::size_t MostBalloonsInPlay = 150;

TEST_F(RoomFiles, GatesThatMultiplyStopAtTheBalloonsInPlayAndTheGameAnswers) {
    // A nest lays gate upon gate where the balloons rise, two of them at one spot, and a gate across the room makes a
    // million of each balloon.
    const std::string room = R"({"lock": 100000, "pieces": [
        {"kind": "nest", "at": [0, -1], "every": 0.3, "piece": {"kind": "multiplyGate", "value": 5, "width": 9}},
        {"kind": "multiplyGate", "at": [0, -1], "value": 3, "width": 9},
        {"kind": "multiplyGate", "at": [0, 1.5], "value": 1000000, "width": 9}]})";
    Boot({.content = {{FirstRoom, room}}});
    // The highest count among 18 looks, three after each of six holds. They are a second apart, so
    // a shorter peak between two looks goes unseen.
    std::size_t most = 0;
    constexpr int Holds = 6;
    for (int balloon = 0; balloon < Holds; ++balloon) {
        Hold(270, 700, 0.3f);
        for (int second = 0; second < 3; ++second) {
            Wait(1);
            most = std::max(most, LevelState()["balloons"].Items().size());
        }
    }
    // Without this lower bound of 75, gates that did nothing at all would pass the upper one.
    EXPECT_GT(most, MostBalloonsInPlay / 2) << "the gates multiplied";
    // The bound is 156: the 150 that the gates may fill, and one more for each of the six holds,
    // which still make a balloon when the room is full.
    EXPECT_LE(most, MostBalloonsInPlay + Holds) << "a balloon that the player makes is never refused";
    EXPECT_EQ(Phase(), "playing");
    EXPECT_THAT(Complaints(ErrorOutput()), testing::IsEmpty());
}

// One damaged file and the complaint that it must cause. `room` serves both as the path to replace
// and as the file's name in the expected line, and `level` must be one that uses that room, or the
// damage would never be read. `text` is a string of its own because some cases build theirs with
// the helpers above.
struct Damage {
    const char* name;
    const char* room;
    int level;
    std::string text;
    /// What the one line of the error says after the file's name.
    const char* error;
};

// PrintToStringParamName names each test by what this prints, so a name must be unique and hold
// only letters, digits and underscores.
std::ostream& operator<<(std::ostream& out, const Damage& damage) {
    return out << damage.name;
}

class DamagedRoom : public RoomFiles, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedRoom, EndsTheGameWithItsErrorAlone) {
    const Damage& damage = GetParam();
    // Nothing is tapped or played between the launch and the end. The cases of the second room of
    // level 2 therefore also check that its damage shows without a climb up to it.
    Launch({.level = damage.level, .content = {{damage.room, damage.text}}});
    EXPECT_EQ(AwaitEnd(), 1) << "the game failed, and said so";
    // Exactly one line may match, such as "error: rooms/first.json: lock: must be above 0"; a
    // second error or an exception after it fails the test.
    EXPECT_THAT(Complaints(ErrorOutput()),
                testing::ElementsAre(fmt::format("error: {}: {}", damage.room, damage.error)));
}

// Each error gives the path to the value at fault, through nests too, as in
// pieces[0].piece.radius. Some numbers are worked out: the BadJson text ends after 24 characters,
// hence column 25. ALongChain keeps every point within 100 of the middle, yet its three stretches
// of about 180 run to 540, over the 200 allowed. NestsThreeDeep brings in 10 nests, then 100, then
// 1000 gates, 1110 in all. Changing a case's text or a limit means changing its line here.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedRoom,
    testing::Values(
        Damage{"BadJson", FirstRoom, 1, R"({"lock": 30, "pieces": [)",
               "parse error at line 1, column 25: syntax error while parsing value - unexpected end of input; expected "
               "'[', '{', or a literal"},
        Damage{"UnknownKind", FirstRoom, 1, R"({"lock": 30, "pieces": [{"kind": "wibble"}]})",
               R"(pieces[0].kind: unknown kind "wibble")"},
        Damage{"WrongType", FirstRoom, 1, R"({"lock": "thirty"})", "lock: expected a number"},
        Damage{"AnUpperRoomsNest", UpperRoom, 2,
               R"({"lock": 30, "pieces": [{"kind": "nest", "piece": {"kind": "peg", "radius": "wide"}}]})",
               "pieces[0].piece.radius: expected a number"},
        Damage{"NoLock", FirstRoom, 1, R"({"lock": 0})", "lock: must be above 0"},
        Damage{"ARopeBelowNothing", FirstRoom, 1, R"({"lock": {"kind": "rope", "value": -5}})",
               "lock.value: must be above 0"},
        Damage{"NoScale", FirstRoom, 1, R"({"lock": 30, "pieces": [{"kind": "peg", "scale": 0}]})",
               "pieces[0].scale: must be above 0"},
        Damage{"ANestedPieceTurnedInsideOut", FirstRoom, 1,
               R"({"lock": 30, "pieces": [{"kind": "delayed", "piece": {"kind": "mine", "scale": -1}}]})",
               "pieces[0].piece.scale: must be above 0"},
        Damage{"ASpawnerWithoutItsSurvivalLock", FirstRoom, 1, R"({"lock": 30, "pieces": [{"kind": "enemySpawner"}]})",
               R"(pieces[0].kind: an "enemySpawner" needs a room whose "lock" is a "survivalLock")"},
        Damage{"ANestedSpawner", FirstRoom, 1,
               R"({"lock": 30, "pieces": [{"kind": "nest", "piece": {"kind": "enemySpawner"}}]})",
               R"(pieces[0].piece.kind: an "enemySpawner" needs a room whose "lock" is a "survivalLock")"},
        Damage{"TenThousandPegs", FirstRoom, 1, Repeated(R"({"kind": "peg", "at": [0, -3]})", 10'000),
               "pieces: at most 300 pieces"},
        Damage{"AHugePile", FirstRoom, 1, APile(300), "pieces[0].rows: at most 400 crates"},
        Damage{"TenThousandCopies", FirstRoom, 1, ALedgeCopied(10'000), "pieces[0].clones: at most 50 copies"},
        // Far past any room, which would slow the game to a crawl.
        Damage{"AHugeMine", FirstRoom, 1, R"({"lock": 30, "pieces": [{"kind": "mine", "scale": 1e9}]})",
               "pieces[0].scale: must be at most 10"},
        Damage{"AHugeCrate", FirstRoom, 1, R"({"lock": 30, "pieces": [{"kind": "crate", "size": [1, 1e9]}]})",
               "pieces[0].size: must be at most 200"},
        Damage{"AFarPeg", FirstRoom, 1, R"({"lock": 30, "pieces": [{"kind": "peg", "at": [0, -1e9]}]})",
               "pieces[0].at: must lie within 100 of the room's middle"},
        Damage{"AFarChainPoint", FirstRoom, 1,
               R"({"lock": 30, "pieces": [{"kind": "chain", "points": [[-4, 0], [1e9, 0]]}]})",
               "pieces[0].points[1]: must lie within 100 of the room's middle"},
        Damage{"ALongChain", FirstRoom, 1,
               R"({"lock": 30, "pieces": [{"kind": "chain", "points": [[-90, 0], [90, 0], [-90, 1], [90, 1]]}]})",
               "pieces[0].points: must run at most 200 from end to end"},
        Damage{"AHugeUrchinInAnUpperRoomsNest", UpperRoom, 2,
               R"({"lock": 30, "pieces": [{"kind": "nest", "piece": {"kind": "urchin", "scale": 1e9}}]})",
               "pieces[0].piece.scale: must be at most 10"},
        Damage{"NestsThreeDeep", FirstRoom, 1,
               R"({"lock": 30, "pieces": [{"kind": "nest", "count": 10, "piece": {"kind": "nest", "count": 10,
                   "piece": {"kind": "nest", "count": 10, "piece": {"kind": "multiplyGate", "value": 2}}}}]})",
               "pieces[0].count: brings in 1110 pieces, and a room holds at most 300"}),
    testing::PrintToStringParamName());

// Three runs: a sound one to learn what the first win pays, one that fails on the way to level 2,
// and a sound one on the data that the failed run left.
TEST_F(RoomFiles, ADamagedRoomLosesNothingThatWasSaved) {
    // What winning the first level leaves, with every room sound.
    const std::string room = Engine::Resources::Text(UpperRoom);
    // The sound text is passed as a replacement too, so that the runs differ in nothing but what
    // this room says.
    Boot({.content = {{UpperRoom, room}}});
    ASSERT_EQ(Play(), "won");
    GoOnward();
    const int coins = Coins();
    // With no coins to lose, the comparison at the end would hold even if the save were gone.
    ASSERT_GT(coins, 0);
    Quit();
    // The folder is emptied only after the game has quit, and the next run starts from nothing:
    // the coins found at the end can then come only from the run that failed.
    std::filesystem::remove_all(DataPath());

    Boot({.content = {{UpperRoom, R"({"lock": 30, "pieces": [{"kind": "wibble"}]})"}}});
    // The first level does not use the damaged room, so it must still be won as usual.
    ASSERT_EQ(Play(), "won");
    // On to level 2, whose second room cannot be read.
    Try("onward");
    EXPECT_EQ(AwaitEnd(), 1);

    // The data folder is left as it is this time, since what the failed run saved is what is being
    // checked.
    Boot({.content = {{UpperRoom, room}}});
    // The win was recorded before the next level failed to load, so the player stands at level 2
    // and not back at level 1.
    EXPECT_EQ(Pref(LevelKey), 2);
    EXPECT_EQ(Coins(), coins);
    // Level 2 opens with all four of its rooms once the file is sound again, so the failure left
    // nothing behind that blocks it.
    EXPECT_EQ(LevelState()["rooms"], 4);
}

}  // namespace
}  // namespace Testing
