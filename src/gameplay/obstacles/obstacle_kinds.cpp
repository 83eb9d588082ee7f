/*
 * Turns the JSON entries of a room file into obstacles. Each builder checks the field names with
 * AllowFields, reads the values with their defaults, and adds components and children to the
 * object it is given. BuildPath also builds other pieces, its riders, and hands them to a Path or
 * Path2 that will steer them. Bad input goes to Fail on the JSON node concerned, and the code
 * after such a call counts on it not returning. The spinner, the boulder and the star are the
 * kinds that get no DisableAfterTransition here.
 */
#include "gameplay/obstacles/obstacle_kinds.h"

#include "gameplay/obstacles/box.h"
#include "gameplay/obstacles/collectible_star.h"
#include "gameplay/obstacles/disable_after_transition.h"
#include "gameplay/obstacles/doors/button_3d.h"
#include "gameplay/obstacles/doors/button_3d_door.h"
#include "gameplay/obstacles/doors/connect_piece.h"
#include "gameplay/obstacles/doors/door.h"
#include "gameplay/obstacles/fan_object.h"
#include "gameplay/obstacles/path.h"
#include "gameplay/obstacles/piece_art.h"
#include "gameplay/obstacles/pile.h"
#include "gameplay/obstacles/rigidbody_activation.h"
#include "gameplay/rooms/piece_fields.h"
#include "gameplay/rooms/piece_kinds.h"
#include "gameplay/rooms/room_layout.h"
#include "gameplay/surfaces/curve_line.h"
#include "geometry/curves/bezier_curve.h"
#include "geometry/curves/curve_authoring.h"
#include "startup/config/global_variables.h"

using namespace Engine;

namespace Gonflo::Pieces {
namespace {

/// Each shakes the others loose, so that a pile of thousands would drown the physics.
constexpr std::size_t MostCratesInAPile = 400;
constexpr Color TrackColor = Theme::Palette::Ink.WithAlpha(0.2f);

LineStyle TrackStyle() {
    return {
        .startWidth = 0.16f, .startColor = TrackColor, .endColor = TrackColor, .dashLength = 0.2f, .gapLength = 0.32f};
}

/// Spread evenly along the curve.
std::vector<Ref<PathObject>> AddRiders(Object& piece, BezierCurve& curve, const Json& riders) {
    std::vector<Ref<PathObject>> added;
    // The length is needed before any rider is placed, so the curve is sampled first.
    curve.Init();
    // Dividing by the number of riders, not by one less, leaves the same gap between the last and
    // the first on a closed curve: a length of 12 with three riders puts them at 0, 4 and 8. An
    // empty list makes this infinite, but the loop then does not run and the check below fails the
    // entry.
    const float gap = curve.totalCurveLength / float(riders.Items().size());
    for (const Json& entry : riders.Items()) {
        Object& rider = Add(piece, entry);
        // Both path classes steer through PathObject, so a piece without one could not be moved.
        if (!rider.Get<PathObject>()) entry.Fail("only a saw, a platform or a fan can ride a path");
        if (const auto start = curve.GetBezierPointAt(gap * float(added.size())))
            rider.transform.SetLocalPosition2D(start->position);
        // The number added so far is also the index of the next rider, so this must come after the
        // placing.
        added.emplace_back(rider.Get<PathObject>());
    }
    if (added.empty()) riders.Fail("a path needs a rider");
    return added;
}

std::vector<int> ReadButtons(const Json& entry) {
    std::vector<int> ids = entry["buttons"].As<std::vector<int>>();
    if (ids.empty()) entry["buttons"].Fail("a gate needs a button");
    return ids;
}

// The last step of both kinds of gate. The wait is read without Positive, so a gate may be given a
// wait of 0.
void ReadGate(Button3DDoor& gate, const Json& entry) {
    gate.speed = Positive(entry, "seconds", 0.6f);
    gate.waitBeforeOpeningDoor = entry.Get("wait", 0.1f);
    gate.object.Add<DisableAfterTransition>();
}

// Shared by the single crate and the crates of a pile, so `crumble` means the same in both; in a
// pile, one value serves every crate.
void DressCrate(Object& crate, Vec2 size, const Json& entry) {
    Box::Build(crate, size).destroyTimer = entry.Get("crumble", 1);
    crate.Add<DisableAfterTransition>();
}

}  // namespace

// The order matters: the curve is read first, the riders are spread along it, and only then is the
// path component chosen, which needs both.
void BuildPath(Object& piece, const Json& entry) {
    AllowFields(entry, {"points", "loop", "corners", "speed", "riders", "turnsWhenBlocked"});
    if (entry.Has("scale")) entry["scale"].Fail("a path cannot be scaled");
    Object& track = piece.AddChild("Track");
    BezierCurve& curve =
        CurveAuthoring::Read(track, entry["points"], entry.Get("loop", false), entry.Get("corners", false));
    CurveLine::Add(curve, TrackStyle(), PieceArt::DecalOrder + 2).colorSource =
        GlobalVariables::Instance().pathMaterial;
    track.Add<DisableAfterTransition>();

    const std::vector<Ref<PathObject>> riders = AddRiders(piece, curve, entry["riders"]);
    // An open curve turns its rider when blocked unless told otherwise; a closed one does so only
    // on request.
    const bool turnsWhenBlocked = entry.Get("turnsWhenBlocked", !curve.loop);
    // Path2 holds a single object, and on an open curve the riders of a Path share one speed, so
    // the first to reach an end would turn the others midway. Three riders on a plain loop pass;
    // two on an open curve, or on a loop with turnsWhenBlocked, are refused.
    if (riders.size() > 1 && (turnsWhenBlocked || !curve.loop))
        entry["riders"].Fail("a path that turns round takes one rider");

    PathBase* path = nullptr;
    if (turnsWhenBlocked) {
        path = &piece.Add<Path2>();
        piece.Require<Path2>().pathObject = riders.front();
    } else {
        path = &piece.Add<Path>();
        piece.Require<Path>().pathObjects = riders;
    }
    // The curve is on the Track child and the path on the piece itself, so the fallback in
    // PathBase::Awake, which searches only its own object, would not find it.
    path->bezierCurve = curve;
    // Not read through Positive, since a negative speed runs the path backwards.
    path->speed = entry.Get("speed", 2.f);
}

void BuildSaw(Object& piece, const Json& entry) {
    AllowFields(entry, {"radius"});
    Saw::Build(piece, Positive(entry, "radius", 0.7f));
    piece.Add<DisableAfterTransition>();
}

void BuildPlatform(Object& piece, const Json& entry) {
    AllowFields(entry, {"size"});
    PathObject::BuildPlatform(piece, Positive(entry, "size", Vec2(2.6f, 0.6f)));
    piece.Add<DisableAfterTransition>();
}

void BuildFan(Object& piece, const Json& entry) {
    AllowFields(entry, {"width", "reach", "force", "button", "on"});
    // Without the field the fan gets no button at all, rather than a default id that some button
    // might share.
    const auto button = entry.Has("button") ? std::optional(entry["button"].As<int>()) : std::nullopt;
    FanObject& fan = FanObject::Build(piece, {Positive(entry, "width", 2.4f), Positive(entry, "reach", 5.f)}, button);
    fan.force = entry.Get("force", 25.f);
    fan.activateAtStart = entry.Get("on", true);
    piece.Add<DisableAfterTransition>();
}

void BuildButton(Object& piece, const Json& entry) {
    AllowFields(entry, {"id"});
    Button3D::Build(piece, entry["id"].As<int>());
    piece.Add<DisableAfterTransition>();
}

void BuildGate(Object& piece, const Json& entry) {
    AllowFields(entry, {"buttons", "width", "seconds", "wait", "leftOpen", "rightOpen"});
    const float width = Positive(entry, "width", RoomLayout::InnerWidth);
    // By default each leaf draws back by its length, past its post.
    const Vec2 leftOpen = entry.Get("leftOpen", Vec2(-width / 2, 0));
    // With a width of 4 the left leaf moves by -2 and the right one by 2.
    const Vec2 rightOpen = entry.Get("rightOpen", Vec2(width / 2, 0));
    ReadGate(Button3DDoor::BuildSliding(piece, ReadButtons(entry), width, leftOpen, rightOpen), entry);
}

void BuildSwingGate(Object& piece, const Json& entry) {
    AllowFields(entry, {"buttons", "length", "opensTo", "seconds", "wait"});
    // The angle is read without Positive, unlike the length, so its sign reaches the gate.
    ReadGate(Button3DDoor::BuildSwinging(piece, ReadButtons(entry), Positive(entry, "length", 4.f),
                                         entry.Get("opensTo", 90.f)),
             entry);
}

void BuildSpinner(Object& piece, const Json& entry) {
    AllowFields(entry, {"length", "fromLoop"});
    Door::BuildSpinner(piece, Positive(entry, "length", 4.f)).minimumLevelLoops = entry.Get("fromLoop", 0);
}

void BuildBoulder(Object& piece, const Json& entry) {
    AllowFields(entry, {"radius"});
    RigidbodyActivation::BuildBoulder(piece, Positive(entry, "radius", 0.9f));
}

void BuildCrate(Object& piece, const Json& entry) {
    AllowFields(entry, {"size", "crumble"});
    DressCrate(piece, Positive(entry, "size", Vec2(1)), entry);
}

// Lays crates out from text, one child for each #, while a dot leaves a gap. The Pile on the
// parent finds them later by searching its children for boxes.
void BuildPile(Object& piece, const Json& entry) {
    AllowFields(entry, {"rows", "size", "crumble"});
    piece.Add<Pile>();
    const float size = Positive(entry, "size", 1.f);
    const std::vector<Json>& rows = entry["rows"].Items();
    std::size_t crates = 0;
    // Counted in a pass of its own, so that an oversized pile is refused before any crate is made.
    for (const Json& row : rows) crates += std::ranges::count(row.As<std::string>(), '#');
    if (crates > MostCratesInAPile) entry["rows"].Fail(fmt::format("at most {} crates", MostCratesInAPile));
    for (std::size_t y = 0; y < rows.size(); ++y) {
        const std::string row = rows[y].As<std::string>();
        if (row.find_first_not_of("#.") != std::string::npos) rows[y].Fail("a row is made of # and .");
        for (std::size_t x = 0; x < row.size(); ++x) {
            if (row[x] != '#') continue;
            Object& crate = piece.AddChild("Crate");
            // Centres the grid on the piece, with the first row on top. At size 1, a row of three
            // stands at x = -1, 0 and 1, and two rows at y = 0.5 and -0.5. Each row is centred by
            // its own length, so a row of two above it stands at -0.5 and 0.5; pad with dots to
            // line up columns. The unsigned size() - 1 is reached only inside both loops, so
            // neither size is 0 here.
            crate.transform.SetLocalPosition2D(
                size * Vec2(float(x) - float(row.size() - 1) / 2, float(rows.size() - 1) / 2 - float(y)));
            DressCrate(crate, Vec2(size), entry);
        }
    }
}

void BuildSocket(Object& piece, const Json& entry) {
    AllowFields(entry, {"radius"});
    ConnectPiece::Build(piece, Positive(entry, "radius", 0.6f));
    piece.Add<DisableAfterTransition>();
}

void BuildStar(Object& piece, const Json& entry) {
    AllowFields(entry, {"coins"});
    CollectibleStar::Build(piece, Positive(entry, "coins", 1));
}

}  // namespace Gonflo::Pieces
