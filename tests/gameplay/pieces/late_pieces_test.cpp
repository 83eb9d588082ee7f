#include "engine/input/input.h"
#include "gameplay/locks/rope_base.h"
#include "gameplay/obstacles/doors/button_3d_door.h"
#include "piece_test.h"

using namespace Engine;
using namespace Gonflo;

namespace {

/// A room with pieces that come after its set-up, which must work as those it was built with.
struct Late {
    const char* name;
    /// Laid beside the room's lock of 30.
    const char* pieces;
    /// A tip that shows once play is under way, and leaves once the balloon has done its work.
    const char* tip = "";
    /// A balloon let go there, or grown there for a second when its value is 0.
    Vec2 at = {0, -3.5f};
    int value = 10;
    /// What is left of the lock afterwards; unchecked when it is below 0.
    int lock = -1;
    /// The room holds a door that the balloon has opened.
    bool opensADoor = false;
};

std::ostream& operator<<(std::ostream& out, const Late& late) {
    return out << late.name;
}

class LatePieces : public Testing::PieceTest, public testing::WithParamInterface<Late> {};

TEST_P(LatePieces, WorkAsThoseOfTheSetUp) {
    const Late& late = GetParam();
    Play(fmt::format(R"({{"lock": 30, "pieces": [{}]}})", late.pieces));
    // Whatever a nest brings is in by now.
    RunSeconds(1.5f);
    if (*late.tip) {
        EXPECT_TRUE(Shows(late.tip));
    }

    if (late.value > 0) {
        Float(late.at, 2, late.value);
    } else {
        Press(late.at);
        RunSeconds(1);
        Input::LiftFinger();
    }
    RunSeconds(5);
    if (*late.tip) {
        EXPECT_FALSE(Shows(late.tip));
    }
    if (late.lock >= 0) {
        EXPECT_EQ(Room().object.GetInChildren<RopeBase>()->value, late.lock);
    }
    if (late.opensADoor) {
        EXPECT_TRUE(Room().object.GetInChildren<Button3DDoor>()->opened);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LatePieces,
    testing::Values(
        Late{.name = "NestedMultiplyGate",
             .pieces = R"({"kind": "nest", "count": 1, "piece": {"kind": "multiplyGate", "value": 2}})",
             .lock = 10},
        Late{.name = "NestedAddGate",
             .pieces = R"({"kind": "nest", "count": 1, "piece": {"kind": "addGate", "value": 5}})",
             .lock = 15},
        Late{.name = "NestInANest",
             .pieces = R"({"kind": "nest", "count": 1,
             "piece": {"kind": "nest", "count": 1, "piece": {"kind": "multiplyGate", "value": 2}}})",
             .lock = 10},
        Late{.name = "DelayedMultiplyGate",
             .pieces = R"({"kind": "delayed", "seconds": 0.5,
             "piece": {"kind": "multiplyGate", "value": 2}})",
             .lock = 10},
        Late{.name = "DelayedInANest",
             .pieces = R"({"kind": "nest", "count": 1,
             "piece": {"kind": "delayed", "seconds": 0.3, "piece": {"kind": "multiplyGate", "value": 2}}})",
             .lock = 10},
        Late{.name = "NestedTip",
             .pieces = R"({"kind": "nest", "count": 1, "piece": {"kind": "tip", "text": "Bigger!", "value": 3}})",
             .tip = "Bigger!",
             .at = {0, -2},
             .value = 0},
        Late{.name = "NestedButton",
             .pieces = R"({"kind": "gate", "at": [0, 2], "buttons": [1]},
             {"kind": "nest", "at": [0, 1.5], "count": 1, "piece": {"kind": "button", "angle": 180, "id": 1}},
             {"kind": "tip", "text": "Press it!", "until": "button"})",
             .tip = "Press it!",
             .value = 7,
             .opensADoor = true},
        Late{.name = "NestedBar",
             .pieces = R"({"kind": "nest", "count": 1, "piece": {"kind": "bar", "value": 6}},
             {"kind": "tip", "text": "Break it!", "until": "bar"})",
             .tip = "Break it!",
             .value = 14,
             .lock = 22},
        Late{.name = "NestedPile",
             .pieces = R"({"kind": "nest", "count": 1, "piece": {"kind": "pile", "rows": ["#####"], "crumble": 0}},
             {"kind": "tip", "text": "Shake them!", "until": "crates"})",
             .tip = "Shake them!",
             .at = {-2, -1.2f},
             .value = 0}),
    testing::PrintToStringParamName());

}  // namespace
