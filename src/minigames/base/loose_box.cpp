/*
 * Reads obstacles from a room's JSON and builds them. `BuildOne` takes a single box of any
 * proportions and `BuildRows` a drawing made of text, and both end in `Build`, which puts body,
 * collider and picture on one object. `Build` also fills the inherited `rigidbody2D`, which
 * `OnCollisionEnter` relies on.
 */
#include "minigames/base/loose_box.h"

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody_2d.h"
#include "gameplay/obstacles/piece_art.h"
#include "gameplay/rooms/piece_fields.h"
#include "gameplay/rooms/piece_kinds.h"
#include "startup/config/constants.h"
#include "theme/palette.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float SinkingGravityScale = -0.3f;
constexpr float Damping = 0.9f;
/// Neighbours must not touch, or they would set one another sinking.
constexpr float Gap = 0.1f;

}  // namespace

void LooseBox::Build(Object& root, Vec2 size, bool isRound) {
    root.SetLayer(LayersInt::ENEMY);
    auto& box = root.Add<LooseBox>();
    box.rigidbody2D = root.Add<Rigidbody2D>(BodyType::Kinematic);
    // Mass follows the area, 0.64 for a box of 0.8 by 0.8. A round one weighs as much as the
    // square around it.
    box.rigidbody2D->SetMass(size.x * size.y);
    box.rigidbody2D->SetGravityScale(0);
    box.rigidbody2D->SetLinearDamping(Damping);
    box.rigidbody2D->SetAngularDamping(Damping);

    // The radius comes from the width alone, so a round box needs a square size. Its picture is a
    // fifth larger than its collider.
    if (isRound) {
        box.collider2D = root.Add<CircleCollider2D>(size.x / 2);
        PieceArt::AddSprite(root, "minigames/escort/burr", size * 1.2f).castShadows = true;
        return;
    }
    box.collider2D = root.Add<BoxCollider2D>(size);
    PieceArt::AddSlab(root, size, size.x == size.y ? Theme::Tone::Gold : Theme::Tone::Purple);
    // The face is sized by the shorter side so that it fits a long box: 2 by 0.5 gives a face of
    // 0.36 by 0.2.
    const float side = std::min(size.x, size.y);
    PieceArt::AddSprite(root, "pieces/scowl", Vec2(0.72f, 0.4f) * side, {}, PieceArt::PieceOrder + 3);
}

void LooseBox::BuildOne(Object& piece, const Json& entry) {
    Pieces::AllowFields(entry, {"size"});
    Build(piece, Pieces::Positive<Vec2>(entry, "size"), false);
}

void LooseBox::BuildRows(Object& piece, const Json& entry) {
    Pieces::AllowFields(entry, {"rows", "size"});
    const auto rows = entry["rows"].As<std::vector<std::string>>();
    const float size = Pieces::Positive(entry, "size", 0.8f);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            const char mark = rows[row][column];
            // A dot still takes up its column, so the marks after it keep their places.
            if (mark == '.') continue;
            if (mark != '#' && mark != 'o') entry["rows"].Fail("a row holds only '#', 'o' and '.'");
            // Each row is centred by its own length, and the last row lies at the piece's origin
            // with the others above it. In {"o#o", "#"} at size 0.8, the cells are 0.9 apart: the
            // upper row stands at x -0.9, 0 and 0.9 and y 0.9, the lower box at (0, 0).
            const Vec2 cell(float(column) - float(rows[row].size() - 1) / 2, rows.size() - 1 - row);
            Object& box = piece.AddChild("Box");
            box.transform.SetLocalPosition2D(cell * (size + Gap));
            Build(box, Vec2(size), mark == 'o');
        }
    }
}

void LooseBox::OnCollisionEnter(const Contact2D&) {
    rigidbody2D->SetGravityScale(SinkingGravityScale);
}

}  // namespace Gonflo
