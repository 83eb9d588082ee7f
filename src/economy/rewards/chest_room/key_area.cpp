/*
 * Shows keys as a row of icons, lit while they can be spent and dark once used. The chest room
 * spends them through `UseAKey`, so the lit icons are themselves the count. The counter shown in
 * levels only mirrors the saved number, for a few seconds after each pickup.
 */
#include "economy/rewards/chest_room/key_area.h"

#include "economy/rewards/chest_room/chest_room_keys_manager.h"
#include "engine/ui/ui.h"
#include "frontend/canvas_order.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr float KeySize = 108;
constexpr Color EmptySlot = Color::Black.WithAlpha(0.35f);
constexpr float CounterSeconds = 3;

}  // namespace

KeyArea& KeyArea::Build(Object& root) {
    root.Add<Box>(Palette::SoftInk, Box::Round);
    root.Add<RowLayout>(16.f, Insets(44, 0)).FitContent();
    return root.Add<KeyArea>();
}

void KeyArea::KeyVisual::Set(bool enabled) {
    isKeyEnable = enabled;
    image->color = enabled ? Color::White : EmptySlot;
}

void KeyArea::SetKeys(int numberOfKey, int leastSlots) {
    // Slots are added and never removed, so a smaller number just darkens the rest: one key with
    // three slots shows one lit and two dark.
    while (std::ssize(keys) < std::max(numberOfKey, leastSlots))
        keys.push_back({Kit::Icon(object, "Key", "icons/key", KeySize)});
    for (int i = 0; i < std::ssize(keys); ++i) keys[i].Set(i < numberOfKey);
}

bool KeyArea::IsAKeyAvailable() const {
    return std::ranges::any_of(keys, &KeyVisual::isKeyEnable);
}

bool KeyArea::UseAKey() {
    // Spends from the front of the row, and reports false when nothing is lit.
    const auto key = std::ranges::find_if(keys, &KeyVisual::isKeyEnable);
    if (key != keys.end()) key->Set(false);
    return key != keys.end();
}

KeyCanvas& KeyCanvas::Build(Object& root) {
    Kit::Canvas(root, CanvasOrder::LevelEnd);
    auto& counter = root.Add<KeyCanvas>();
    counter.keyArea = KeyArea::Build(AddUi(Kit::SafeArea(root), "Keys", Place::Top(0, -300).Height(140)));
    // Only the row is hidden. The canvas stays active to hear of the next key.
    counter.keyArea->object.SetActive(false);
    return counter;
}

void KeyCanvas::Awake() {
    if (ChestRoomKeysManager* manager = ChestRoomKeysManager::Instance())
        manager->onKeyCollected.Subscribe(*this, &KeyCanvas::OnKeyCollected);
}

void KeyCanvas::OnKeyCollected() {
    constexpr int Slots = ChestRoomKeysManager::KeysNeededToOpen;
    // The saved count can exceed a full set, so it is capped to keep the row at three.
    keyArea->SetKeys(std::min(ChestRoomKeysManager::KeysCount(), Slots), Slots);
    keyArea->object.SetActive(true);
    // Restarts the countdown: a second key two seconds after the first keeps the row up until the
    // fifth second, not the third.
    hiding.Stop();
    hiding = CallAfter(*this, CounterSeconds, [this] { keyArea->object.SetActive(false); });
}

}  // namespace Gonflo
