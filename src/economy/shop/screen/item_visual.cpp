/*
 * Draws one item as a tile and keeps it in step with the shop. Build puts the parts together once
 * and subscribes to the shop's events. From then on an unlock of its item, or a selection of any
 * item, runs UpdateUI, which reads the look afresh from the item. A tap on an unlocked tile only
 * asks the shop to select it; the tile changes when the selection event comes back.
 */
#include "economy/shop/screen/item_visual.h"

#include "economy/rewards/daily/reward_dressing.h"
#include "economy/shop/shop.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"
#include "frontend/widgets/item.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr float Radius = 44;
constexpr float OutlineWidth = 9;
constexpr float HighlightScale = 1.1f;
constexpr Tone OwnedTone{Color::White, Color::Hex(0xdff1ff), Color::Hex(0x9cc4ee)};

}  // namespace

ItemVisual& ItemVisual::Build(Object& root, Item& item, bool displayShadowIcon) {
    auto& tile = root.Add<ItemVisual>();
    tile.item = &item;
    tile.shouldDisplayShadowIcon = displayShadowIcon;

    Object& body = *Kit::BareButton(root, item.Name(), {}).Fill(6).OnClick(tile, &ItemVisual::OnClicked)->body;
    // The negative margin lets the outline stand out by 9 on each side, and the radius of 44 + 9 =
    // 53 keeps its corners parallel to the plate's. The plate is added after it and covers its
    // middle.
    tile.outline =
        Kit::Panel(body, "Outline", {}, Palette::Gold, Radius + OutlineWidth).Fill(-OutlineWidth).Hidden().Root();
    tile.background = Kit::Plate(body, "Background", {}, OwnedTone).Fill();
    tile.background->radius = Radius;
    tile.background->lip = 12;
    tile.background->glossy = false;
    tile.icon = AddUi<Image>(body, "Icon", Place::Between({0.11f, 0.14f}, {0.89f, 0.92f}), item.Icon());
    root.Add<Widgets::Item>().objectToShowInUI = tile.icon->object;

    tile.padlock = Kit::Icon(body, "Padlock", "icons/padlock", 72).At(Anchor::BottomRight, -36, 48).Root();
    tile.wornMark =
        Kit::Panel(body, "Worn", Vec2(60), Palette::Green, Box::Round).At(Anchor::BottomRight, -32, 38).Root();
    tile.wornMark->Require<Box>().Border(5, Color::White);
    Kit::Icon(*tile.wornMark, "Check", "glyphs/check", 34);
    tile.quantity = Kit::Tag(body, "Quantity", "").Width(110).At(Anchor::BottomLeft, 66, 44);
    if (item.IsVIP()) Kit::Icon(body, "Vip", "icons/crown", 72).At(Anchor::TopLeft, 34, -32);
    tile.burst = RewardDressing::AddBurst(root);

    // Not as it wakes: a tile sleeps until its category is first shown, and has to follow all the same.
    Shop::Events().itemUnlocked.Subscribe(tile, &ItemVisual::OnItemUnlocked);
    Shop::Events().selectionChanged.Subscribe(tile, &ItemVisual::OnItemSelected);
    tile.UpdateUI();
    return tile;
}

void ItemVisual::UpdateUI() {
    // An item of 3 pieces with 1 owned stays grey behind its padlock and reads "1/3"; at 3 the
    // counter goes. With a maxValue of 1 there is no counter at all.
    const bool unlocked = item->IsMaxedOut();
    background->tone = unlocked ? OwnedTone : Tone::Grey;
    icon->color = !unlocked && shouldDisplayShadowIcon ? Color::Black : Color::White;
    padlock->SetActive(!unlocked);
    wornMark->SetActive(item->IsUsed());
    quantity->object.SetActive(!unlocked && item->config->maxValue > 1);
    quantity->SetText(fmt::format("{}/{}", item->Amount(), item->config->maxValue));
}

void ItemVisual::OnClicked() {
    if (item->IsMaxedOut())
        Shop::SelectItem(*item);
    else
        Tweens::PunchRotation(padlock->transform, {0, 0, 25}, 0.4f);
}

void ItemVisual::OnItemUnlocked(Item& unlocked) {
    if (&unlocked != item) return;
    UpdateUI();
    // A tile out of sight is brought up to date but plays no animation.
    if (!IsActiveAndEnabled()) return;
    Tweens::PunchScale(icon->transform, Vec3(0.3f), 0.5f, 6);
    if (item->IsMaxedOut()) burst->Play();
}

void ItemVisual::OnItemSelected(Item& selected) {
    // Runs on every tile for each selection, so the one selected before drops its own outline.
    isSelected = selected.Id() == item->Id();
    UpdateTileDisplay(isSelected);
    UpdateUI();
}

void ItemVisual::UpdateTileDisplay(bool highlighted) {
    outline->SetActive(highlighted);
    transform.SetLocalScale({Vec2(highlighted ? HighlightScale : 1), 1});
}

}  // namespace Gonflo
