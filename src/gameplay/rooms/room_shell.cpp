/*
 * Assembles the shell of a room from parts that can each be left out, keeping what is drawn apart
 * from what is solid: renderers paint the frame and backdrop, while box colliders do the blocking.
 * Build collects the backdrop and floor in the GameBackground, and the frame parts share one
 * material and sorting order. FadeTo works one level up, on the room that holds the shell.
 */
#include "gameplay/rooms/room_shell.h"

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/veil.h"
#include "engine/tween/tweens.h"
#include "gameplay/rooms/room_layout.h"
#include "gameplay/rooms/shell_renderers.h"
#include "gameplay/surfaces/game_background.h"
#include "gameplay/surfaces/wall.h"
#include "startup/config/constants.h"
#include "startup/config/global_variables.h"

using namespace Engine;

namespace Gonflo {
namespace {

using namespace RoomLayout;

/// Thicker than they look, outwards, so that a squeezed balloon is always pushed back inside.
constexpr float SolidDepth = 1;

// The size is that of the solid box, centred on the wall's own position; nothing is drawn by this
// object.
Wall& AddWall(Object& parent, std::string name, Vec2 center, Vec2 size) {
    Object& wall = parent.AddChild(std::move(name));
    wall.SetLayer(LayersInt::WALL);
    wall.transform.SetLocalPosition2D(center);
    wall.Add<BoxCollider2D>(size);
    return wall.Add<Wall>();
}

// Returns the part as its own type, so that a caller can go on to set fields that only that
// renderer has.
template <class Part>
Part& AddFramePart(Object& host) {
    Part& part = host.Add<Part>();
    part.SetMaterial(GlobalVariables::Instance().wallMat2);
    part.sortingOrder = WallOrder;
    part.castShadows = true;
    return part;
}

Renderer& AddBackdrop(RoomShell& shell, bool joinsRoomBelow) {
    Object& sheet = shell.object.AddChild("Backdrop");
    sheet.transform.SetLocalPosition({0, 0, BackdropZ});
    auto& backdrop = sheet.Add<BackdropRenderer>();
    backdrop.SetMaterial(GlobalVariables::Instance().ground1Mat);
    backdrop.joinsRoomBelow = joinsRoomBelow;
    backdrop.sortingOrder = BackdropOrder;
    return backdrop;
}

void AddWalls(RoomShell& shell, bool joinsRoomBelow) {
    Object& walls = shell.object.AddChild("Walls");
    AddFramePart<WallsRenderer>(walls).joinsRoomBelow = joinsRoomBelow;
    // Half the depth is added outwards to keep the inner face on the room's edge: the left box is
    // centred at x = -5 and spans -5.5 to -4.5.
    AddWall(walls, "LeftWall", {-HalfWidth - SolidDepth / 2, 0}, {SolidDepth, Height});
    AddWall(walls, "RightWall", {HalfWidth + SolidDepth / 2, 0}, {SolidDepth, Height});
}

/// The floor is kinematic because a climb drives it through the room below, to sweep the old balloons up.
Wall& AddFloor(RoomShell& shell) {
    // Renderer and solid box both hang from this carrier, so moving it keeps the drawn floor and
    // the solid one together.
    Object& carrier = shell.object.AddChild("Floor");
    carrier.SetLayer(LayersInt::WALL);
    carrier.Add<Rigidbody2D>(BodyType::Kinematic);
    AddFramePart<FloorRenderer>(carrier);
    // The top face lies at y = -6.25. The box is 11 wide, not 9, so it runs under both side walls,
    // whose ends reach down to -6.5, and leaves no gap in the corners.
    return AddWall(carrier, "DownWall", {0, FloorY - SolidDepth / 2}, {InnerWidth + 2 * SolidDepth, SolidDepth});
}

void AddTouchArea(Object& parent) {
    Object& area = parent.AddChild("TouchArea");
    area.SetLayer(LayersInt::GROUND);
    // As a trigger it detects without pushing, so balloons move freely through it.
    area.Add<BoxCollider2D>(Vec2(InnerWidth, Height)).SetTrigger(true);
}

}  // namespace

RoomShell& RoomShell::Build(Object& root, const Options& options) {
    RoomShell& shell = root.Add<RoomShell>();
    // Added ahead of the optional parts because they are stored in it; its bg and downWall are not
    // set here when their option is off.
    shell.background = root.Add<GameBackground>();
    if (options.backdrop) shell.background->bg = AddBackdrop(shell, options.joinsRoomBelow);
    if (options.floor) shell.background->downWall = AddFloor(shell);
    if (options.walls) AddWalls(shell, options.joinsRoomBelow);
    if (options.touchArea) AddTouchArea(root);
    return shell;
}

Tween RoomShell::FadeTo(float opacity, float seconds) {
    // The veil sits on the parent, so the shell must have one, and later fades reuse the same
    // veil.
    Veil& veil = object.Parent()->GetOrAdd<Veil>();
    // Two running fades would both write the opacity. The new one starts from the current value,
    // so a fade cut short at 0.4 goes on from 0.4 without a jump.
    Tweens::Kill(veil);
    return Tweens::Value(veil, veil.opacity, opacity, seconds, [&veil](float now) { veil.opacity = now; })
        .SetEase(Ease::InOutSine);
}

}  // namespace Gonflo
