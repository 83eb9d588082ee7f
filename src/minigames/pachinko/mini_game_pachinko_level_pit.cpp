/*
 * Makes a pit from its board entry and lets it swallow balloons through a trigger. An entry with a
 * value makes a good pit, which subtracts what each balloon is worth and switches itself off once
 * nothing is left; one without a value just swallows. An optional guard bar circles the pit in an
 * endless routine that begins in Start.
 */
#include "minigames/pachinko/mini_game_pachinko_level_pit.h"

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tween/tweens.h"
#include "framework/audio/sound_manager.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/qz_pool_manager.h"
#include "gameplay/obstacles/piece_art.h"
#include "gameplay/rooms/piece_fields.h"
#include "gameplay/surfaces/wall.h"
#include "startup/config/constants.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float DefaultRadius = 0.95f;
/// A balloon is swallowed once it is well over the rim.
constexpr float MouthShare = 0.8f;
constexpr float GuardThickness = 0.26f;
constexpr float GulpScale = 0.12f;
constexpr float GulpSeconds = 0.15f;

}  // namespace

MiniGamePachinkoLevelPit& MiniGamePachinkoLevelPit::Build(Object& root, const Json& entry) {
    entry.AllowOnly({"at", "value", "radius", "turn"});
    const float radius = Pieces::Positive(entry, "radius", DefaultRadius);
    root.SetLayer(LayersInt::SURFACE);
    root.transform.SetLocalPosition2D(entry["at"].As<Vec2>());
    // Smaller than the picture: the default radius of 0.95 gives a trigger of 0.76.
    root.Add<CircleCollider2D>(radius * MouthShare).SetTrigger(true);

    auto& pit = root.Add<MiniGamePachinkoLevelPit>();
    pit.goodPit = entry.Has("value");
    pit.face = root.AddChild("Face");
    PieceArt::AddSprite(*pit.face, pit.goodPit ? "minigames/pachinko/good_pit" : "minigames/pachinko/bad_pit",
                        Vec2(2 * radius));
    if (pit.goodPit) {
        // The text must exist before UpdateValue, which would otherwise store the number without
        // showing it.
        pit.valueText = PieceArt::AddNumber(*pit.face, Vec2(1.15f, 0.75f) * radius, Theme::Palette::Ink);
        pit.UpdateValue(Pieces::Positive<int>(entry, "value"));
    }
    if (const Json* turn = entry.Find("turn")) pit.AddGuard(*turn, radius);
    return pit;
}

void MiniGamePachinkoLevelPit::AddGuard(const Json& turn, float radius) {
    turn.AllowOnly({"angle", "seconds", "wait"});
    turn.ReadInto("angle", rotationAngle);
    turn.ReadInto("wait", rotationDelay);
    rotationDuration = Pieces::Positive(turn, "seconds", rotationDuration);

    // The body sits at the pit's centre and the bar hangs below it, 1.08 down at the default
    // radius, so turning the guard carries the bar round the rim.
    guard = object.AddChild("Guard");
    guard->Add<Rigidbody2D>(BodyType::Kinematic);
    Object& bar = guard->AddChild("Bar");
    bar.transform.SetLocalPosition2D({0, -radius - GuardThickness / 2});
    Wall::BuildBlock(bar, {2 * radius, GuardThickness});
}

void MiniGamePachinkoLevelPit::Start() {
    if (guard) StartRoutine(RotatePit());
}

// Each turn is relative to the last. The defaults of 90 degrees and 1 second bring the bar round
// in four steps, and the delay comes before every step.
Routine MiniGamePachinkoLevelPit::RotatePit() {
    while (true)
        co_await Finished(Tweens::LocalRotate(guard->transform, {0, 0, rotationAngle}, rotationDuration)
                              .Relative()
                              .SetDelay(rotationDelay)
                              .SetEase(Ease::InOutSine));
}

void MiniGamePachinkoLevelPit::UpdateValue(int value) {
    currentValue = value;
    // The stored value may fall below 0 while the text stops there: 3 less a balloon of 5 is kept
    // as -2 and shown as 0.
    if (valueText) valueText->SetText(std::to_string(std::max(value, 0)));
}

void MiniGamePachinkoLevelPit::OnTriggerEnter(const Contact2D& contact) {
    Balloon* balloon = Balloon::Of(contact.other);
    // A balloon still being inflated can touch the pit without being taken, and a popped one isn't
    // counted again.
    if (!balloon || balloon->isInflating || balloon->IsPopped()) return;
    // Read before the balloon vanishes.
    const int value = balloon->balloonValue;
    balloon->Vanish();
    Tweens::PunchScale(face->transform, Vec3(GulpScale), GulpSeconds);
    // A bad pit holds 0 and so already passes for cleared; without this return it would leave at
    // its first balloon.
    if (!goodPit) return;

    UpdateValue(currentValue - value);
    if (!Cleared()) return;
    SoundManager::PlayFX(SoundFX::SOUND_GET_KEY_IN_GAME, transform.Position());
    QZPoolManager::Instance().SpawnSplash(transform.Position(), Theme::Palette::Green);
    // This takes the guard away too, as its child. The pit itself remains, so MiniGamePachinko can
    // still ask whether it is cleared.
    object.SetActive(false);
}

}  // namespace Gonflo
