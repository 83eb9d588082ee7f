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

Wall& AddWall(Object& parent, std::string name, Vec2 center, Vec2 size) {
    Object& wall = parent.AddChild(std::move(name));
    wall.SetLayer(LayersInt::WALL);
    wall.transform.SetLocalPosition2D(center);
    wall.Add<BoxCollider2D>(size);
    return wall.Add<Wall>();
}

template <class Part>
void AddFramePart(Object& host, RoomShell& shell) {
    Part& part = host.Add<Part>(shell, GlobalVariables::Instance().wallMat2);
    part.sortingOrder = WallOrder;
    part.castShadows = true;
}

Renderer& AddBackdrop(RoomShell& shell) {
    Object& sheet = shell.object.AddChild("Backdrop");
    sheet.transform.SetLocalPosition({0, 0, BackdropZ});
    Renderer& backdrop = sheet.Add<BackdropRenderer>(shell, GlobalVariables::Instance().ground1Mat);
    backdrop.sortingOrder = BackdropOrder;
    return backdrop;
}

void AddWalls(RoomShell& shell) {
    Object& walls = shell.object.AddChild("Walls");
    AddFramePart<WallsRenderer>(walls, shell);
    AddWall(walls, "LeftWall", {-HalfWidth - SolidDepth / 2, 0}, {SolidDepth, Height});
    AddWall(walls, "RightWall", {HalfWidth + SolidDepth / 2, 0}, {SolidDepth, Height});
}

/// The floor is kinematic because a climb drives it through the room below, to sweep the old balloons up.
Wall& AddFloor(RoomShell& shell) {
    Object& carrier = shell.object.AddChild("Floor");
    carrier.SetLayer(LayersInt::WALL);
    carrier.Add<Rigidbody2D>(BodyType::Kinematic);
    AddFramePart<FloorRenderer>(carrier, shell);
    return AddWall(carrier, "DownWall", {0, FloorY - SolidDepth / 2}, {InnerWidth + 2 * SolidDepth, SolidDepth});
}

void AddTouchArea(Object& parent) {
    Object& area = parent.AddChild("TouchArea");
    area.SetLayer(LayersInt::GROUND);
    area.Add<BoxCollider2D>(Vec2(InnerWidth, Height)).SetTrigger(true);
}

}  // namespace

RoomShell& RoomShell::Build(Object& root, const Options& options) {
    RoomShell& shell = root.Add<RoomShell>();
    shell.background = root.Add<GameBackground>();
    if (options.backdrop) shell.background->bg = AddBackdrop(shell);
    if (options.floor) shell.background->downWall = AddFloor(shell);
    if (options.walls) AddWalls(shell);
    if (options.touchArea) AddTouchArea(root);
    return shell;
}

void RoomShell::SetOpacity(float value) {
    Tweens::Kill(*this);
    Show(value);
}

void RoomShell::Show(float value) {
    opacity = value;
    object.Parent()->GetOrAdd<Veil>().closed = opacity <= 0;
}

Tween RoomShell::FadeTo(float value, float seconds) {
    Tweens::Kill(*this);
    return Tweens::Value(*this, opacity, value, seconds, [this](float now) { Show(now); }).SetEase(Ease::InOutSine);
}

}  // namespace Gonflo
