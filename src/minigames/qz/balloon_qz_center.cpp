/*
 * Builds the round targets of the pin game and gives them their number, clips and upright stance.
 * An ordinary target shows a ball, while a burr is built the same way and then has its ball hidden
 * under a picture. The verdict on a shot is not made here: a contact only adds sound and haptics.
 */
#include "minigames/qz/balloon_qz_center.h"

#include "engine/physics/colliders.h"
#include "engine/render/render.h"
#include "engine/text/world_text.h"
#include "engine/tween/animator.h"
#include "framework/audio/sound_manager.h"
#include "framework/haptics/haptic_helper.h"
#include "gameplay/obstacles/piece_art.h"
#include "minigames/qz/balloon_qz.h"
#include "startup/config/constants.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float BurrRadius = 0.32f;
/// Of its picture, thorns included, against that of its body.
constexpr float BurrSpread = 1.5f;

}  // namespace

BalloonQZCenter& BalloonQZCenter::Build(Object& root, MaterialPtr material, float diameter, float reach) {
    auto& center = root.Add<BalloonQZCenter>();
    // The reach is apart from the visible size, so a shot can touch at another distance than the
    // drawn edge.
    root.Add<CircleCollider2D>(reach).SetTrigger(true);
    center.look = BallLook::Build(root, std::move(material), diameter);
    return center;
}

BalloonQZCenter& BalloonQZCenter::BuildEnemy(Object& root) {
    BalloonQZCenter& burr = Build(root, nullptr, 2 * BurrRadius, BurrRadius);
    burr.enemy = true;
    // Only the skin's own drawing goes off. Its object stays, and carries the picture of the burr
    // along with the clips.
    burr.look.skin->SetEnabled(false);
    PieceArt::AddSprite(burr.look.skin->object, "minigames/qz/burr", Vec2(BurrSpread)).castShadows = true;
    return burr;
}

void BalloonQZCenter::SetNumber(int number) {
    // The label is made once and then reused for later numbers.
    if (!text) text = look.AddNumber();
    text->SetText(std::to_string(number));
}

void BalloonQZCenter::Play(const char* clip) {
    look.bounce->Play(clip);
}

void BalloonQZCenter::OnTriggerEnter(const Contact2D& contact) {
    if (contact.other.object.Layer() != LayersInt::WALL || BalloonQZ::LooksForHits()) return;
    SoundManager::PlayFX(SoundFX::SOUND_TAC, transform.Position(), BalloonQZ::HitVolume);
    HapticHelper::Selection();
}

// Numbers and faces stay upright while their wheel turns.
void BalloonQZCenter::LateUpdate() {
    // Done late, after the frame's updates have turned the wheel. The centre still travels round
    // with it; just its rotation is undone.
    transform.SetEulerAngles({});
}

}  // namespace Gonflo
