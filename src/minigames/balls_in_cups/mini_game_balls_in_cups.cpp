/*
 * Runs the cup game: the first touch releases the balls, drags set a target angle for the scoops,
 * and the fixed step turns them towards it. Cups report the balls that enter, which leads to a win
 * once all are home or to a loss on a wrong colour. A ball that lies stuck for too long also loses
 * the game.
 */
#include "minigames/balls_in_cups/mini_game_balls_in_cups.h"

#include "engine/input/gestures.h"
#include "framework/audio/sound_manager.h"
#include "framework/haptics/haptic_helper.h"
#include "minigames/balls_in_cups/balloon_balls_in_cups.h"
#include "minigames/balls_in_cups/balls_in_cups_portion.h"
#include "minigames/balls_in_cups/color_cup.h"
#include "minigames/balls_in_cups/shape_balls_in_cups.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float CupVolume = 0.25f;
constexpr float StillSpeed = 0.05f;
constexpr float LongestStranded = 3;

}  // namespace

void MiniGameBallsInCups::Build() {
    Info().content.AllowOnly({"boards"});
    const Json& board = ChooseBoard();
    board.AllowOnly({"balls", "scoops", "cups", "pieces"});

    bubbleInfoPosition = {-1.8f, -4.2f};
    AddShell({.touchArea = false});
    portion = BallsInCupsPortion::Build(object.AddChild("Portion"), *this, board);
    // The pieces are added to the portion's object, so the portion must be built first.
    AddPieces(portion->object, board);
}

void MiniGameBallsInCups::OnFingerLanded(const Gesture&) {
    if (!firstTouch) OnClickStart();
}

void MiniGameBallsInCups::OnClickStart() {
    firstTouch = true;
    for (BalloonBallsInCups* ball : portion->balloonList) ball->Release();
}

// A drag of 50 pixels in a frame counts as 30 and asks for 60 degrees. The target is set from the
// current angle, so the requests of successive frames do not pile up.
void MiniGameBallsInCups::OnFingerDown(const Gesture& gesture) {
    const float angle = DegreesPerPixel * Clamp(gesture.deltaPosition.x, -MaxRotationSpeed, MaxRotationSpeed);
    for (ShapeBallsInCups* shape : portion->shapeList) shape->RotateShape(angle);
}

void MiniGameBallsInCups::FixedUpdate() {
    if (!IsPlaying() || !firstTouch) return;
    for (ShapeBallsInCups* shape : portion->shapeList) shape->Turn();
    for (BalloonBallsInCups* ball : portion->balloonList) ball->Damp();

    const bool stranded =
        std::ranges::any_of(portion->balloonList, [this](const auto& ball) { return IsStranded(*ball); });
    // One timer serves all balls. It runs on while any of them is stranded, even if they take
    // turns, and starts over as soon as none is.
    strandedSeconds = stranded ? strandedSeconds + Time::FixedDelta() : 0;
    if (strandedSeconds > LongestStranded) DoGameOver();
}

// A slow ball within a scoop's reach does not count, as a turn may still move it, and neither does
// one at rest in its cup.
bool MiniGameBallsInCups::IsStranded(const BalloonBallsInCups& ball) const {
    return !ball.isHome && glm::length(ball.Velocity()) < StillSpeed && !portion->ShapeAt(ball);
}

void MiniGameBallsInCups::OnBallInCupCollision(BalloonBallsInCups& balloon, ColorCup& colorCup) {
    // A ball that is already home may set off a cup's trigger again, and must neither cheer nor
    // lose the game.
    if (balloon.isHome) return;
    if (balloon.colorID != colorCup.colorID) {
        // Further wrong balls after a loss make no sound.
        if (!IsLost()) SoundManager::PlayFX(SoundFX::POP_BALLOON, transform.Position(), CupVolume);
        return DoGameOver();
    }
    balloon.isHome = true;
    colorCup.Cheer();
    HapticHelper::MediumImpact();
    SoundManager::PlayFX(SoundFX::SOUND_GET_KEY_IN_GAME, transform.Position(), CupVolume);
    WinIfAllAreHome();
}

void MiniGameBallsInCups::WinIfAllAreHome() {
    if (std::ranges::all_of(portion->balloonList, [](const auto& ball) { return ball->isHome; })) DoSuccess();
}

// Balls that are home stay there; the rest start over and fall at once. The timer is cleared, or
// the time from before the loss would count against the new try.
void MiniGameBallsInCups::OnRevived() {
    strandedSeconds = 0;
    for (ShapeBallsInCups* shape : portion->shapeList) shape->Reset();
    for (BalloonBallsInCups* ball : portion->balloonList)
        if (!ball->isHome) ball->Reset();
    // If all balls are home by now, no later cup contact would bring the win, so it is checked
    // here.
    WinIfAllAreHome();
}

}  // namespace Gonflo
