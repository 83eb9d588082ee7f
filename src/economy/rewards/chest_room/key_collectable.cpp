/*
 * Builds a key pickup from a trigger circle and three stacked sprites, and plays its collection
 * once. The first contact sets a flag, swaps the glow for the sparkle, reports the key to the keys
 * manager if there is one, and starts half-second tweens that lift and shrink the key. The object
 * itself stays afterwards, with its collider off.
 */
#include "economy/rewards/chest_room/key_collectable.h"

#include "economy/rewards/chest_room/chest_room_keys_manager.h"
#include "engine/physics/colliders.h"
#include "engine/render/flat/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "theme/palette.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float Size = 1;
constexpr float CollectSeconds = 0.5f;

Object& AddPicture(Object& root, std::string name, const char* art, float size, Color color) {
    auto& picture = root.AddChild(std::move(name)).Add<SpriteRenderer>(Sprite(art), Vec2(size));
    picture.color = color;
    // Counted after the child is added, so on an empty root the glow gets 1, the key 2 and the
    // sparkle 3, each drawn over the one before.
    picture.sortingOrder = root.ChildCount();
    return picture.object;
}

}  // namespace

KeyCollectable& KeyCollectable::Build(Object& root) {
    auto& key = root.Add<KeyCollectable>();
    key.keyCollider = root.Add<CircleCollider2D>(Size / 2);
    key.keyCollider->SetTrigger(true);
    key.glow = AddPicture(root, "Glow", "effects/glow", 2 * Size, Theme::Palette::Yellow);
    key.picture = AddPicture(root, "Key", "icons/key", Size, Color::White);
    key.sparkle = AddPicture(root, "Sparkle", "effects/sparkle", 2 * Size, Color::White);
    key.sparkle->SetActive(false);
    return key;
}

void KeyCollectable::OnTriggerEnter(const Contact2D&) {
    // Reads the old flag and sets it in one step, so a second contact counts no second key.
    if (std::exchange(collected, true)) return;
    glow->SetActive(false);
    sparkle->SetActive(true);
    keyCollider->SetEnabled(false);
    if (ChestRoomKeysManager* keys = ChestRoomKeysManager::Instance()) keys->ComputeKeyCollected(0);
    Tweens::Scale(sparkle->transform, 0, CollectSeconds);
    Tweens::LocalMoveY(picture->transform, Size, CollectSeconds);
    Tweens::Scale(picture->transform, 0, CollectSeconds).SetEase(Ease::InBack);
}

}  // namespace Gonflo
