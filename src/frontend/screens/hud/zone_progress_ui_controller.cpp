/*
 * Draws the level's rooms as a row of dots joined by a line that fills up to the current room. The
 * dots are built once; Setup then gives each a type, stretches the fill and sets the spacing for
 * the number of rooms. It runs when the game manager starts and again at each transition, where
 * MarkRoomReached follows and adds a ColorBall to the current dot.
 */
#include "frontend/screens/hud/zone_progress_ui_controller.h"

#include "engine/ui/ui.h"
#include "framework/events/game_events.h"
#include "frontend/screens/hud/hud_helpers.h"
#include "frontend/screens/hud/over_the_travelling_scene.h"
#include "frontend/widgets/ui_grid_step_to_bonus_element.h"
#include "gameplay/flow/manager/game_manager.h"
#include "startup/config/ab_test_handler.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr int MostRooms = 10;
constexpr float BulletSize = 32;
constexpr float LineWidth = 8;

Object& AddDot(Object& parent, std::string name, float size, Color color) {
    return Kit::Panel(parent, std::move(name), Vec2(size), color, Box::Round);
}

}  // namespace

ZoneBulletUIController& ZoneBulletUIController::Build(Object& root) {
    auto& bullet = root.Add<ZoneBulletUIController>();
    auto& step = root.Add<UIGridStepToBonusElement>();
    step.outline = AddDot(root, "Ahead", BulletSize, Color::White.WithAlpha(0.45f)).Require<Box>();
    bullet.completedObj = AddDot(root, "Completed", BulletSize, Palette::Yellow);
    bullet.currentObj = AddDot(root, "Current", BulletSize + 8, Palette::Yellow);
    bullet.currentObj->Require<Box>().Border(6, Color::White);
    step.iconValidatedLevel = bullet.completedObj->Require<Box>();
    step.iconCurrentPosition = bullet.currentObj->Require<Box>();
    bullet.SetType(ZoneBulletType::NONE);
    return bullet;
}

// The outline named Ahead is not switched here, so a dot of type NOT_REACHED shows it alone, while
// NONE turns the whole object off.
void ZoneBulletUIController::SetType(ZoneBulletType newType) {
    type = newType;
    object.SetActive(type != ZoneBulletType::NONE);
    currentObj->SetActive(type == ZoneBulletType::CURRENT);
    completedObj->SetActive(type == ZoneBulletType::COMPLETED);
}

ZoneProgressUIController& ZoneProgressUIController::Build(Object& root) {
    auto& progress = root.Add<ZoneProgressUIController>();
    root.Add<LaidOutFace>().what = "the rooms' dots";
    OverTheTravellingScene::AddTo(root, OverTheTravellingScene::Kind::GivesWay);
    // The more rooms, the tighter the row: eight rooms lie halfway between the keys 6 and 10, so
    // their spacing is 10.
    progress.spacingCurve = AnimationCurve::Linear({{4, 28}, {6, 18}, {MostRooms, 2}});
    progress.horizontalLayout = root.Add<RowLayout>();
    progress.horizontalLayout->FitContent();

    // From the middle of the first dot to that of the last.
    Object& line =
        AddUi(root, "Line", Place::Between(Anchor::Left, Anchor::Right).Inset({BulletSize / 2, -LineWidth / 2}));
    // Else the row would place the line as one more dot.
    line.Add<LayoutElement>().ignoreLayout = true;
    progress.fillBar = AddUi<Box>(line, "Fill", {}, Palette::Yellow).rect;
    for (int index = 0; index < MostRooms; ++index)
        progress.bullets.emplace_back(
            ZoneBulletUIController::Build(AddUi(root, "Room", Place::Center().Size(BulletSize))));

    Framework::GameEvents& events = Framework::Events();
    events.onGameManagerStarted.Listen(progress, [&progress] { progress.Setup(); });
    // Setup goes first, as the mark is only added to a dot that is already active.
    events.transitionOnStart.Listen(progress, [&progress] {
        progress.Setup();
        progress.MarkRoomReached();
    });
    return progress;
}

void ZoneProgressUIController::Start() {
    object.SetActive(ABTestHandlerSO::Instance().quickWinsV1.showLevelZonesUI);
}

void ZoneProgressUIController::Setup() {
    if (const GameManager* game = GameManager::Instance()) Setup(game->GetRoomsCount(), game->CurrentLevelIndex());
}

void ZoneProgressUIController::Setup(int levelZonesCount, int currentLevelZone) {
    using enum ZoneBulletType;
    for (int index = 0; index < std::ssize(bullets); ++index) {
        const ZoneBulletType reached = index == currentLevelZone ? CURRENT : COMPLETED;
        // The count is tested first. With five rooms and index 2, dots 0 and 1 are COMPLETED, 2 is
        // CURRENT, 3 and 4 are NOT_REACHED, and 5 to 9 are NONE.
        bullets[index]->SetType(index >= levelZonesCount ? NONE : index > currentLevelZone ? NOT_REACHED : reached);
    }
    // Counts the gaps between dots, not the dots: index 2 of five rooms gives 2 / 4 = 0.5, which
    // ends the fill at the middle of that dot.
    const float fill = InverseLerp(0, float(levelZonesCount - 1), float(currentLevelZone));
    fillBar->SetPlace(Place::Between({0, 0}, {fill, 1}));
    horizontalLayout->spacing = spacingCurve.Evaluate(float(levelZonesCount));
    MarkLayoutDirty(object);
    // A lone dot would say nothing.
    transform.SetLocalScale(levelZonesCount > 1 ? 1.f : 0.f);
}

void ZoneProgressUIController::MarkRoomReached() {
    const GameManager* game = GameManager::Instance();
    // Without a game, -1 fails the test below, as does the first room, 0.
    const int room = game ? game->CurrentLevelIndex() : -1;
    if (room > 0 && room < std::ssize(bullets) && bullets[room]->object.ActiveInTree())
        ColorBall::Build(*bullets[room]->object.Find("Current"), Palette::Yellow);
}

float ZoneProgressUIController::FillAmount() const {
    // Setup keeps the fill only as the bar's right anchor, so it is read back from there.
    return fillBar->GetPlace().anchorMax.x;
}

}  // namespace Gonflo
