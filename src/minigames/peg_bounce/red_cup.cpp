/*
 * Builds the cup from a board's "cup" entry and handles its catches. A catch returns the ball to
 * its pool and adds one move, which offsets the one that the launch took.
 */
#include "minigames/peg_bounce/red_cup.h"

#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/text/world_text.h"
#include "framework/audio/sound_manager.h"
#include "gameplay/flow/moves/canvas_move.h"
#include "gameplay/obstacles/piece_art.h"
#include "gameplay/rooms/piece_fields.h"
#include "minigames/base/drop_pieces.h"
#include "minigames/peg_bounce/balloon_peg_bounce.h"
#include "minigames/stacking/patrol.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float CatchVolume = 0.25f;
constexpr Vec2 LabelBox{1.2f, 0.6f};

}  // namespace

RedCup& RedCup::Build(Object& root, const Json& entry) {
    entry.AllowOnly({"width", "slide", "seconds"});
    auto& cup = root.Add<RedCup>();
    cup.size.x = Pieces::Positive(entry, "width", cup.size.x);

    // The two numbers are the ends of the slide: from -2 to 2 the cup starts at -2 and patrols an
    // offset of 4. Without a slide it stands at 0, and "seconds" is not read.
    const Vec2 slide = entry.Get("slide", Vec2());
    root.transform.SetLocalPosition2D({slide[0], DropPieces::CupFootY});
    root.Add<Rigidbody2D>(BodyType::Kinematic);
    if (entry.Has("slide")) root.Add<Patrol>(Vec2(slide[1] - slide[0], 0), Pieces::Positive<float>(entry, "seconds"));

    DropPieces::BuildCup(root, cup.size, Theme::Palette::Red);
    PieceArt::AddNumber(root, LabelBox, Theme::Palette::Ink, {0, cup.size.y * 0.42f}).SetText("+1");
    cup.sparkles = PieceArt::AddSparkles(root);
    cup.sparkles->transform.SetLocalPosition2D({0, cup.size.y});
    return cup;
}

void RedCup::OnTriggerEnter(const Contact2D& contact) {
    auto* ball = contact.other.object.Get<BalloonPegBounce>();
    if (!ball) return;
    ball->ReturnToPool();
    // Added in the same call that removes the ball, so the game's next step sees both. A last ball
    // that is caught leaves one move rather than none, and the game goes on.
    if (CanvasMove* moves = CanvasMove::Instance()) moves->SetNumberOfMove(moves->NumberOfMove() + 1);
    SoundManager::PlayFX(SoundFX::SOUND_GET_KEY_IN_GAME, transform.Position(), CatchVolume);
    // Off and on again restarts the effect, even if an earlier catch's is still playing.
    sparkles->SetActive(false);
    sparkles->SetActive(true);
}

}  // namespace Gonflo
