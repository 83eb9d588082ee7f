/*
 * Builds the board of the pit game from its JSON under one root object. The launch area, the pins
 * and the exit high above are plain children of that root, while the pits are also kept in
 * `levelPits`, in the order of the JSON. Nothing here runs after `Build` returns.
 */
#include "minigames/pachinko/pachinko_portion.h"

#include "engine/physics/colliders.h"
#include "gameplay/balloons/balloon_destroyer.h"
#include "gameplay/obstacles/piece_art.h"
#include "gameplay/surfaces/wall.h"
#include "minigames/pachinko/mini_game_pachinko_level_pit.h"
#include "theme/materials.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float PinRadius = 0.17f;
/// From one character of the "pins" picture to the next, and from one row to the next.
constexpr Vec2 PinStep{0.72f, 1.05f};
constexpr float LowestPinY = -1;
constexpr float LaunchInset = 0.4f;
constexpr Vec2 DestroyerAt{0, 8.2f};
constexpr Vec2 DestroyerSize{30, 2};

// The picture is read from its top row down. The height starts one step above the top row, so the
// last row lands on `LowestPinY` however many rows there are: with three, y starts at 2.15 and the
// rows lie at 1.1, 0.05 and -1.
void AddPins(Object& parent, const Json& picture) {
    const MaterialPtr finish = Theme::Materials::Glossy(Theme::Palette::Purple);
    const auto rows = picture.As<std::vector<std::string>>();
    float y = LowestPinY + PinStep.y * float(rows.size());
    for (const std::string& row : rows) {
        y -= PinStep.y;
        for (std::size_t column = 0; column < row.size(); ++column) {
            if (row[column] != 'o') continue;
            Object& pin = parent.AddChild("Pin");
            // A row is centred by its own length: five characters span -1.44 to 1.44 and four span
            // -1.08 to 1.08, so rows of odd and even length interlock. An empty row never gets
            // here, but still takes up its height.
            pin.transform.SetLocalPosition2D({PinStep.x * (float(column) - float(row.size() - 1) / 2), y});
            Wall::BuildPeg(pin, PinRadius);
            MeshRenderer& head = *pin.GetInChildren<MeshRenderer>();
            head.SetMaterial(finish);
            head.overrides.SetColor(Property::OutlineColor, Theme::Tone::Purple.lip);
        }
    }
}

void AddLaunchArea(Object& parent) {
    const Rect& bounds = PachinkoPortion::LaunchArea;
    Object& area = parent.AddChild("TouchArea");
    area.SetLayer(LayersInt::GROUND);
    area.transform.SetLocalPosition2D(bounds.Center());
    area.Add<BoxCollider2D>(bounds.Size()).SetTrigger(true);

    const BoxStyle mat{.fill = Theme::Palette::Purple.WithAlpha(0.12f),
                       .radius = 0.5f,
                       .borderWidth = 0.07f,
                       .borderColor = Theme::Palette::Purple.WithAlpha(0.35f)};
    // The mat is drawn 0.2 inside the touch area on each side: 9 by 4.65 becomes 8.6 by 4.25.
    PieceArt::AddShape(parent, bounds.Size() - LaunchInset, mat, bounds.Center(), PieceArt::DecalOrder)
        .transform.Translate({0, 0, PieceArt::DecalZ});
}

}  // namespace

PachinkoPortion& PachinkoPortion::Build(Object& root, const Json& board) {
    auto& portion = root.Add<PachinkoPortion>();
    AddLaunchArea(root);
    AddPins(root, board["pins"]);
    for (const Json& entry : board["pits"].Items())
        portion.levelPits.emplace_back(MiniGamePachinkoLevelPit::Build(root.AddChild("Pit"), entry));

    Object& exit = root.AddChild("Destroyer");
    exit.transform.SetLocalPosition2D(DestroyerAt);
    BalloonDestroyer::Build(exit, DestroyerSize);
    return portion;
}

}  // namespace Gonflo
