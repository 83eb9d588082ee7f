/*
 * Runs a board on which each released balloon is replaced by small pieces that share out its
 * value. OnBalloonCreated finds places inside the balloon's outline, splits the value over them
 * and spawns a pooled piece at each. The pits take the pieces in and count down by themselves;
 * Update only reads their state to decide the win, and weighs moves, time and the speed of the
 * pieces for the loss.
 */
#include "minigames/pachinko/mini_game_pachinko.h"

#include "engine/physics/rigidbody_2d.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "framework/audio/sound_manager.h"
#include "framework/haptics/haptic_helper.h"
#include "gameplay/balloons/qz_pool_manager.h"
#include "gameplay/flow/moves/canvas_move.h"
#include "gameplay/flow/room/main_camera_parent.h"
#include "geometry/spawning/bezier_point_spawner.h"
#include "minigames/pachinko/mini_game_pachinko_level_pit.h"
#include "minigames/pachinko/pachinko_portion.h"
#include "startup/config/ab_test_handler.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// More moves than this make the pits ask for more.
constexpr int UsualMoves = 10;
/// From this value on a balloon fills every place, even if the pieces are then worth more than it was.
constexpr int FullSplitValue = 11;
constexpr float PieceScale = 0.5f;
constexpr float PieceSpacing = 0.25f;
constexpr float KeptVelocity = 0.25f;
constexpr Color Steel{0.5f, 0.5f, 0.5f};
constexpr float LastBalloonWait = 2;
constexpr float RestingSpeed = 0.5f;

/// The pieces of one split share this: the first piece's own material, or the room's gradient, in the three colours
/// of the balloon that split.
MaterialPtr PieceMaterial(const Balloon& split, const Balloon& piece) {
    const Material& own = *piece.renderers.front()->SharedMaterial();
    const MainCameraParent* rig = MainCameraParent::Instance();
    MaterialPtr material;
    if (ABTestHandlerSO::Instance().GRADIANT_BALLOON() && rig) {
        material = rig->GradientMaterial()->Clone();
        material->SetTexture(own.GetTexture());
    } else {
        material = own.Clone();
    }
    // Texture comes from the piece, colours from the balloon that split. The clone keeps these
    // changes away from the shared materials.
    const Material& from = *split.renderers.front()->SharedMaterial();
    material->SetColor(split.IsSteelBalloon ? Steel : from.GetColor());
    material->SetColor(Property::HighlightColor, from.GetColor(Property::HighlightColor, Material::UsualHighlight));
    material->SetColor(Property::ShadeColor, from.GetColor(Property::ShadeColor, Material::UsualShade));
    return material;
}

}  // namespace

void MiniGamePachinko::Build() {
    Info().content.AllowOnly({"boards"});
    const Json& board = ChooseBoard();
    board.AllowOnly({"pins", "pits", "pieces"});

    useBalloonManager = true;
    moves = Moves::OfLevel;
    win = Win::ThroughRoom;
    lossDelay = 0;
    bubbleInfoPosition = {-1.8f, -3.2f};
    AddShell({.touchArea = false});
    portion = PachinkoPortion::Build(object.AddChild("Portion"), board);
    AddPieces(portion->object, board);
}

void MiniGamePachinko::Start() {
    MiniGameLevel::Start();
    // 15 moves give a factor of 1.5, and a pit of 5 then asks for 7, as the fraction is cut off.
    // At 10 moves or fewer the board's own values stand.
    const float factor = float(CanvasMove::Instance()->NumberOfMove()) / UsualMoves;
    if (factor <= 1) return;
    // Bad pits pass through here too, but their value is 0 and stays 0.
    for (MiniGamePachinkoLevelPit* pit : portion->levelPits)
        pit->UpdateValue(TruncateToInt(factor * float(pit->CurrentValue())));
}

void MiniGamePachinko::OnBalloonCreated(Balloon& balloon) {
    SplitBalloon(balloon);
    // Restarts the wait before a loss, so the new pieces get time to move.
    lastBalloonTime = Time::Now();
}

std::vector<int> MiniGamePachinko::SplitValue(int value, int places) {
    // Below 11 there are no more pieces than the value, so 5 with 20 places gives five pieces of
    // 1. From 11 on each place is used: 11 with 20 places gives twenty pieces of 1. There is at
    // least one piece, even for a value of 0.
    const int count = std::max(value >= FullSplitValue ? places : std::min(value, places), 1);
    const int each = std::max(value / count, 1);
    std::vector<int> values(count, each);
    // The last piece takes the remainder: 7 over 3 places gives 2, 2 and 3.
    values.back() += std::max(value - count * each, 0);
    return values;
}

std::vector<Vec3> MiniGamePachinko::PlacesInside(const Balloon& balloon) const {
    if (auto* spawner = balloon.object.GetInChildren<BezierPointSpawner>()) {
        // Divided by the scale to offset the balloon's size: at scale 2 the radius is 0.125.
        spawner->radiusBetweenPoints = PieceSpacing / balloon.Scale();
        const auto places = spawner->GetPositionsInsidePolygon(spawner->bezierPath, &transform);
        if (places && !places->empty()) return *places;
    }
    // Without a usable outline the balloon's own position serves, so the result is never empty.
    return {transform.InverseTransformPoint(balloon.transform.Position())};
}

void MiniGamePachinko::SplitBalloon(Balloon& balloon) {
    HapticHelper::MediumImpact();
    SoundManager::PlayFX(SoundFX::POP_BALLOON, balloon.transform.Position());

    // Pieces swallowed by a pit leave empty handles behind, which are dropped before new ones are
    // added.
    std::erase_if(pieces, [](const BalloonHandle& piece) { return !piece; });
    const std::vector<Vec3> places = PlacesInside(balloon);
    const std::vector<int> values = SplitValue(balloon.balloonValue, int(places.size()));
    MaterialPtr material;
    for (std::size_t i = 0; i < values.size(); ++i) {
        Balloon& piece =
            QZPoolManager::Instance().SpawnBalloonPachinko(transform.TransformPoint(places[i]), PieceScale);
        // Made once, from the first piece, and then shared by the rest of this split.
        if (!material) material = PieceMaterial(balloon, piece);
        piece.UpdateMaterial(material);
        piece.DisableText();
        piece.balloonValue = values[i];
        piece.body->SetVelocity(KeptVelocity * balloon.body->Velocity());
        piece.body->SetGravityScale(balloon.body->GravityScale());
        pieces.emplace_back(&piece);
    }
    // Last, because the loop still reads the balloon's material, velocity and gravity.
    balloon.Vanish();
}

bool MiniGamePachinko::IsCalm() const {
    return std::ranges::all_of(pieces, [](const BalloonHandle& piece) {
        // A piece that has gone counts as calm, so an empty list is calm too.
        return !piece || glm::length(piece->body->Velocity()) < RestingSpeed;
    });
}

void MiniGamePachinko::Update() {
    MiniGameLevel::Update();
    if (!IsPlaying()) return;
    // The win is tested first, so a last piece that clears the last pit wins even with no moves
    // left. A loss needs more than 2 seconds since the last balloon as well as calm, since pieces
    // keep only a quarter of its velocity and may start out slow.
    if (std::ranges::all_of(portion->levelPits, [](const auto& pit) { return !pit->goodPit || pit->Cleared(); }))
        DoSuccess();
    else if (CanvasMove::Instance()->NumberOfMove() <= 0 && Time::Now() - lastBalloonTime > LastBalloonWait && IsCalm())
        DoGameOver();
}

}  // namespace Gonflo
