/*
 * Turns moves given in world points into finger input on the screen, and runs frames after each so
 * that the game can respond. Points go through the main camera at the moment of the call, so one
 * world point may land elsewhere once the camera has moved.
 */
#include "drive/players/player.h"

#include "drive/driver.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer/ui_pointer.h"
#include "gameplay/flow/manager/game_manager.h"

using namespace Engine;

namespace Drive {

bool Player::IsOpen() {
    const Gonflo::GameManager* game = Gonflo::GameManager::Instance();
    return game && !game->isSuccess && !game->isGameOver;
}

void Player::Wait(int frames) {
    driver.RunFrames(frames);
}

void Player::Press(Vec2 point) {
    Input::PressFinger(ToScreen(point));
    Wait();
}

void Player::Drag(Vec2 point) {
    Input::MoveFinger(ToScreen(point));
    Wait();
}

void Player::DragBy(Vec2 offset) {
    // Subtracting the projected origin removes the camera's own offset and leaves just the length
    // and direction on screen.
    Input::MoveFinger(Input::GetFinger().position + ToScreen(offset) - ToScreen({}));
    Wait();
}

void Player::Lift() {
    Input::LiftFinger();
    Wait();
}

void Player::Tap(Vec2 point) {
    driver.Tap(ToScreen(point));
}

bool Player::CanTouch(Vec2 point) {
    const Vec2 onScreen = ToScreen(point);
    return Rect{{}, Screen::Size()}.Contains(onScreen) && !UiPointer::Raycast(onScreen);
}

Vec2 Player::ToScreen(Vec2 point) {
    return Ref(Camera::Main())->WorldToScreenPoint({point, 0});
}

}  // namespace Drive
