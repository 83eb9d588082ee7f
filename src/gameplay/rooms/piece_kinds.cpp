/*
 * Turns one JSON entry into a game object by looking its "kind" up in a table of builder
 * functions. Add checks the kind, has Place make the child with its common fields, then hands both
 * child and entry to the builder, which may call Add again for pieces it carries. AddLate wraps
 * the same path for pieces made after the room has woken.
 */
#include "gameplay/rooms/piece_kinds.h"

#include <map>

#include "framework/injection/auto_injector.h"
#include "gameplay/balloons/balloon_destroyer.h"
#include "gameplay/enemies/enemy_kinds.h"
#include "gameplay/locks/lock_kinds.h"
#include "gameplay/obstacles/along_kinds.h"
#include "gameplay/obstacles/obstacle_kinds.h"
#include "gameplay/pieces/gadget_kinds.h"
#include "gameplay/rooms/piece_fields.h"
#include "gameplay/surfaces/surface_kinds.h"
#include "gameplay/tutorials/tutorial_triggers.h"
#include "minigames/survival/enemy_spawner.h"

using namespace Engine;

namespace Gonflo::Pieces {
namespace {

void BuildDestroyer(Object& piece, const Json& entry) {
    // Checked first, so a misspelt field is refused before anything is built from the entry.
    AllowFields(entry, {"size"});
    BalloonDestroyer::Build(piece, entry["size"].As<Vec2>());
}

// The names are matched exactly, case included. They are views of string literals, which live as
// long as the program. Of two rows with the same name just one would stay in the map, without an
// error.
const std::map<std::string_view, Builder> Kinds = {
    // clang-format off
    {"rope", BuildRope},
    {"boss", BuildBoss},
    {"enemyCounter", BuildEnemyCounter},
    {"keyCounter", BuildKeyCounter},
    {"socketCounter", BuildSocketCounter},
    {"survivalLock", BuildSurvivalLock},
    {"enemySpawner", BuildEnemySpawner},
    {"key", BuildKey},
    {"bar", BuildBar},
    {"enemyBlock", BuildEnemyBlock},
    {"chest", BuildChest},
    {"enemy", BuildEnemy},
    {"pulser", BuildPulser},
    {"mine", BuildMine},
    {"ledge", BuildLedge},
    {"cushion", BuildCushion},
    {"relief", BuildRelief},
    {"block", BuildBlock},
    {"peg", BuildPeg},
    {"forbidden", BuildForbidden},
    {"water", BuildWater},
    {"syrup", BuildSyrup},
    {"hole", BuildHole},
    {"path", BuildPath},
    {"saw", BuildSaw},
    {"platform", BuildPlatform},
    {"fan", BuildFan},
    {"button", BuildButton},
    {"gate", BuildGate},
    {"swingGate", BuildSwingGate},
    {"spinner", BuildSpinner},
    {"boulder", BuildBoulder},
    {"crate", BuildCrate},
    {"pile", BuildPile},
    {"socket", BuildSocket},
    {"star", BuildStar},
    {"addGate", BuildAddGate},
    {"multiplyGate", BuildMultiplyGate},
    {"splitGate", BuildSplitGate},
    {"urchin", BuildUrchin},
    {"cactus", BuildCactus},
    {"laser", BuildLaser},
    {"whirlpool", BuildWhirlpool},
    {"pit", BuildPit},
    {"delayed", BuildDelayed},
    {"bomb", BuildBomb},
    {"nest", BuildNest},
    {"cannon", BuildCannon},
    {"tip", BuildTip},
    {"boosterTip", BuildBoosterTip},
    {"destroyer", BuildDestroyer},
    {"row", BuildRow},
    {"rail", BuildRail},
    {"chain", BuildChain},
    {"sown", BuildSown},
    // clang-format on
};

}  // namespace

// The entry needs a "kind" even when it has a "name", because the fallback is worked out before
// Get is called. An entry with only the kind "saw" gives a child called "saw" at (0, 0), with
// angle 0 and scale 1.
Object& Place(Object& parent, const Json& entry) {
    Object& piece = parent.AddChild(entry.Get("name", entry["kind"].As<std::string>()));
    piece.transform.SetLocalPosition2D(entry.Get("at", Vec2()));
    piece.transform.SetLocalAngle(entry.Get("angle", 0.f));
    // Zero and negative scales throw, so a piece cannot be mirrored this way.
    piece.transform.SetLocalScale(Positive(entry, "scale", 1.f));
    return piece;
}

Object& Add(Object& parent, const Json& entry) {
    // Resolved before Place, so an unknown kind throws without leaving an empty child under the
    // parent.
    const std::string kind = entry["kind"].As<std::string>();
    const auto found = Kinds.find(kind);
    if (found == Kinds.end()) entry["kind"].Fail("unknown kind \"" + kind + "\"");

    Object& piece = Place(parent, entry);
    // The transform is already set here, so whatever a builder writes to it replaces the common
    // fields.
    found->second(piece, entry);
    return piece;
}

// Only the outermost piece gets an injector; those that its builder adds through Add get none from
// here.
Object& AddLate(Object& parent, const Json& entry) {
    Object& piece = Add(parent, entry);
    // It wakes before the piece's own components, whatever their order.
    piece.Add<Framework::AutoInjector>();
    return piece;
}

}  // namespace Gonflo::Pieces
