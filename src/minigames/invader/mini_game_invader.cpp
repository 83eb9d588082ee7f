/*
 * Portions of numbered blocks move down in Update, and the level ends when a live block passes the
 * bottom line or when no portion with live enemies is left. Update works on the inherited list of
 * portions: it tests for a landing, drops beaten portions, moves the others and then tests for
 * success. Balloons are held to a vertical path, and the move counter is topped up whenever one is
 * created or destroyed early, so the moves do not run out.
 */
#include "minigames/invader/mini_game_invader.h"

#include "engine/physics/rigidbody_2d.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon_destroyer.h"
#include "gameplay/flow/moves/canvas_move.h"
#include "gameplay/locks/enemy_block.h"
#include "gameplay/obstacles/piece_art.h"
#include "gameplay/rooms/room_layout.h"
#include "theme/palette.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float StackBase = 6;
constexpr float StackTop = 100;
constexpr float ShownBelow = 9;
/// Portions hurry down to here and then slow, so they close up to a quarter of their spacing.
constexpr float SlowBelow = 5;
// For two portions 8 apart, the upper one needs 2 more seconds to reach SlowBelow. By then the
// lower one has gone on by 2, which is the new distance between them.
constexpr float TopSpeed = 4;
constexpr float BottomSpeed = 1;
constexpr int FullMoves = 10;

constexpr float HalfBlock = 0.8f;
constexpr Vec2 ShipSize{12, 6};
/// Low enough that its portholes show under the top bar, not through its buttons and pills.
constexpr Vec3 ShipPlace{0, 10, -1};

// Raises the counter to FullMoves but does not lower a higher count. Without a counter it does
// nothing.
void RefillMoves() {
    CanvasMove* counter = CanvasMove::Instance();
    if (counter && counter->NumberOfMove() < FullMoves) counter->SetNumberOfMove(FullMoves);
}

}  // namespace

void MiniGameInvader::Build() {
    useBalloonManager = true;
    // Its loss goes straight to the game-over panel, with no continue offered.
    offersContinue = false;
    win = Win::ThroughRoom;
    lossDelay = 0;
    bubbleInfoPosition = {-1.8f, 1};
    AddShell();
    AddScenery();
    BuildLevel({.base = {0, StackBase}, .top = StackTop, .deal = PortionDeck::Deal::Once});
}

void MiniGameInvader::AddScenery() {
    using namespace PieceArt;
    // The ship hides the place where portions appear, and where balloons that missed are taken away.
    AddSprite(object, "minigames/invader/ship", ShipSize, {}, LockOrder + 20).transform.SetLocalPosition(ShipPlace);
    Object& exit = object.AddChild("Exit");
    // At height 12, behind the upper half of the ship, so balloons are out of sight when they are
    // removed.
    exit.transform.SetLocalPosition2D({0, ShipPlace.y + 2});
    BalloonDestroyer::Build(exit, {ShipSize.x, 1});

    const Color beam = Color::Hex(0x9dffd8);
    AddShape(object, {RoomLayout::InnerWidth, 5}, {{beam.WithAlpha(0.55f), beam.WithAlpha(0)}}, {0, 6.6f}, DecalOrder);
    AddSprite(object, "minigames/invader/town", {RoomLayout::InnerWidth, 0}, {0, RoomLayout::FloorY}, DecalOrder)
        .pivot = {0.5f, 0};

    auto& line = object.AddChild("BottomLine").Add<LineRenderer>();
    // The line lies half a block below BottomLine, at -4.95, so a block's lower edge touches it
    // just as its middle reaches the losing height.
    const Vec3 end(RoomLayout::HalfWidth - 0.2f, BottomLine - HalfBlock, 0);
    line.points = {{-end.x, end.y, 0}, end};
    line.style = {.dashLength = 0.35f, .gapLength = 0.3f};
    line.style.SetWidth(0.12f);
    line.style.SetColor(Theme::Palette::Red);
}

void MiniGameInvader::Update() {
    MiniGameLevel::Update();
    if (!IsPlaying()) return;
    // Tested before anything moves or is dropped, so a landing takes precedence over a success in
    // the same frame.
    if (HasLanded()) return DoGameOver();

    // Only the pointers leave the list here. It has to come before the success test, which reads
    // an empty list as a win.
    std::erase_if(portions, [](const Portion* portion) { return !portion->IsEnemyAlive(); });
    for (Portion* portion : portions) {
        // Hidden portions move too, and each is switched on once it comes below ShownBelow.
        if (portion->Height() < ShownBelow) portion->object.SetActive(true);
        const float speed = portion->Height() < SlowBelow ? BottomSpeed : TopSpeed;
        portion->transform.Translate(Axis::Up * (-speed * Time::Delta()));
    }
    if (portions.empty()) DoSuccess();
}

bool MiniGameInvader::HasLanded() const {
    // Only the first portion is looked at, so the list has to run from the lowest portion upwards.
    // Blocks worth 0 or switched off do not count as landed.
    return !portions.empty() && std::ranges::any_of(portions.front()->enemyBlocks, [](const EnemyBlock* block) {
        return block->value > 0 && block->object.ActiveSelf() && block->transform.Position().y < BottomLine;
    });
}

void MiniGameInvader::OnBalloonCreated(Balloon& balloon) {
    RefillMoves();
    // The constraints are read, changed and written back, so those already set on the body stay.
    BodyConstraints constraints = balloon.body->Constraints();
    constraints.freezeX = true;
    balloon.body->SetConstraints(constraints);
}

void MiniGameInvader::OnBalloonCreatedButDestroyed(Balloon*) {
    RefillMoves();
}

void MiniGameInvader::OnRevived() {
    const auto isShown = [](const Portion* portion) { return portion->object.ActiveSelf(); };
    // The blocks must be broken before the portions leave the list, as they are reached through
    // it. Portions still hidden stay and come down later; if there are none, the next Update in
    // play finds the list empty and succeeds.
    for (const Portion* portion : portions)
        if (isShown(portion))
            for (EnemyBlock* block : portion->enemyBlocks) block->BreakRope();
    std::erase_if(portions, isShown);
}

}  // namespace Gonflo
