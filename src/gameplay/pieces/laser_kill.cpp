/*
 * Builds an emitter with a beam as its child, and pops balloons that enter the beam. The component
 * sits on the beam, not on the root, so stretching it leaves the emitter alone. Every update casts
 * a ray to the nearest stopper and scales the beam, its trigger included, to end there.
 */
#include "gameplay/pieces/laser_kill.h"

#include "engine/physics/colliders.h"
#include "engine/physics/physics_2d.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/obstacles/disable_after_transition.h"
#include "gameplay/obstacles/piece_art.h"
#include "startup/config/constants.h"
#include "theme/palette.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float Reach = 20;
constexpr LayerMask Stoppers = LayerMask::Of({LayersInt::WALL, LayersInt::BOX});
/// The beam is built this long, and stretched to its hit.
constexpr float BuiltLength = 5;
constexpr float BeamWidth = 0.1f;

}  // namespace

LaserKill& LaserKill::Build(Object& root) {
    root.SetLayer(LayersInt::SURFACE);
    root.Add<DisableAfterTransition>();
    PieceArt::AddSprite(root, "pieces/laser", {1.1f, 0.9f}, {}, PieceArt::PieceOrder + 2).castShadows = true;

    Object& beam = root.AddChild("Beam");
    // Shifted by half its length, the beam starts at its object's origin, so scaling x moves only
    // the far end.
    const Vec2 middle{BuiltLength / 2, 0};
    auto& area = beam.Add<BoxCollider2D>(Vec2(BuiltLength, BeamWidth));
    area.SetOffset(middle);
    area.SetTrigger(true);
    PieceArt::AddShape(beam, {BuiltLength, 3 * BeamWidth},
                       {.fill = Theme::Palette::Red.WithAlpha(0.8f), .softness = 2 * BeamWidth}, middle);
    PieceArt::AddShape(beam, {BuiltLength, BeamWidth * 0.7f}, {.fill = Color::White}, middle, PieceArt::PieceOrder + 1);
    return beam.Add<LaserKill>();
}

Vec2 LaserKill::Direction() const {
    return Normalized(Vec2(transform.Right()));
}

void LaserKill::Update() {
    // Balloons are not among the stoppers, so the beam passes through them.
    const auto hit = Physics2D::Raycast(transform.Position2D(), Direction(), Reach, {Stoppers, false});
    // The rooms above the one in play are larger, and so are the units of a beam in them.
    const float unit = BuiltLength * object.Parent()->transform.WorldScale().x;
    // A hit 10 away gives a scale of 2 under a parent of scale 1, and of 1 under a parent of scale
    // 2. With no hit within reach the beam shrinks to nothing.
    transform.SetLocalScale({hit && unit > 0 ? hit->distance / unit : 0, 1, 1});
}

void LaserKill::OnTriggerEnter(const Contact2D& contact) {
    Balloon* balloon = Balloon::Of(contact.other);
    // Released balloons burst as well as inflating ones.
    if (balloon && !balloon->IsSteelBalloon) balloon->ExploidCorrectly();
}

}  // namespace Gonflo
