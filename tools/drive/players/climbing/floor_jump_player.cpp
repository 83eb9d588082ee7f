/*
 * Foresees the balloon's run and jumps frame by frame, and presses once a jump made at once begins
 * a chain of safe ones. Act looks three floors ahead, then two, then one, with the wide margin
 * before the narrow, and the first search that finds a way settles the act. Runner carries the
 * foreseen state, which FramesToJump copies in order to branch.
 */
#include "drive/players/climbing/floor_jump_player.h"

#include "drive/driver.h"
#include "drive/players/climbing/climb_survey.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"

using namespace Engine;
using namespace Gonflo;

namespace Drive {
namespace {

constexpr float Frame = 1.f / Driver::FramesPerSecond;
constexpr float StoreyHeight = 4;
constexpr int FloorsAhead = 3;
/// What a person needs between landing and jumping again.
constexpr int ReactionFrames = 6;
constexpr int MostRunFrames = 200;
constexpr int TryEvery = 3;
constexpr float Margins[] = {0.3f, 0.1f};

/// The balloon as it is foreseen. Each move says whether it stayed clear of the hazards.
struct Runner {
    const ClimbSurvey* survey;
    float margin;
    Vec2 position;
    float heading;
    float seconds = 0;

    bool Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            constexpr float TurnsAt = MiniGameFloorJump::HalfWidth - 0.5f;
            if (position.x * heading >= TurnsAt) heading = -heading;
            position.x += heading * MiniGameFloorJump::SpeedX * Frame;
            seconds += Frame;
            if (survey->Clearance(position, seconds) < margin) return false;
        }
        return true;
    }

    bool Jump() {
        const float landing = position.y + StoreyHeight;
        // A rise that ends short of the next storey is lifted onto it by the max below, and a fall
        // stops there, which ends the loop.
        for (float rise = MiniGameFloorJump::JumpForce; rise > 0 || position.y > landing;) {
            rise += MiniGameFloorJump::GravityScale * Physics2D::Gravity().y * Frame;
            position.y += rise * Frame;
            if (rise <= 0) position.y = std::max(position.y, landing);
            if (!Run(1)) return false;
        }
        return Run(ReactionFrames);
    }
};

/// How long to run before the first of that many safe jumps; nothing when there is no such way.
std::optional<int> FramesToJump(Runner runner, int floors) {
    for (int frames = 0; frames < MostRunFrames; frames += TryEvery) {
        // The copy jumps from here and searches on from its landing, while the runner itself stays
        // on this floor for the next try.
        if (Runner jumper = runner; jumper.Jump() && (floors == 1 || FramesToJump(jumper, floors - 1))) return frames;
        if (!runner.Run(TryEvery)) break;
    }
    return std::nullopt;
}

}  // namespace

void FloorJumpPlayer::Act() {
    const PlayerBalloon& balloon = *game->playerBalloon;
    if (!balloon.GroundWithin(0.15f)) return;

    const ClimbSurvey survey(*game);
    for (int floors = FloorsAhead; floors > 0; --floors) {
        for (const float margin : Margins) {
            const auto frames =
                FramesToJump({&survey, margin, balloon.Position(), Sign(balloon.body->Velocity().x)}, floors);
            if (!frames) continue;
            // However long the way says to run, it waits three frames and lets the next act plan
            // afresh.
            if (*frames > 0) return Wait(TryEvery);
            Press(balloon.Position());
            return Lift();
        }
    }
}

}  // namespace Drive
