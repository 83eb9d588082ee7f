#pragma once

#include "engine/core/component.h"
#include "frontend/forward.h"

namespace Theme {
class Counter;
class Slab;
}  // namespace Theme

namespace Gonflo {

struct Item;

/// The tile of one item. A tap wears it, if it is unlocked.
class ItemVisual : public Engine::Component {
public:
    /// Fills `root`. With `displayShadowIcon`, a locked item shows only its silhouette.
    static ItemVisual& Build(Engine::Object& root, Item& item, bool displayShadowIcon);

    Item& GetItem() const { return *item; }
    bool IsSelected() const { return isSelected; }
    /// Outlines and enlarges it, whether it is selected or not.
    void UpdateTileDisplay(bool highlighted);

private:
    void OnClicked();
    void OnItemUnlocked(Item& unlocked);
    void OnItemSelected(Item& selected);
    void UpdateUI();

    Item* item = nullptr;
    bool shouldDisplayShadowIcon = false;
    bool isSelected = false;
    Engine::Ref<Theme::Slab> background;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Object> outline;
    Engine::Ref<Engine::Object> padlock;
    Engine::Ref<Engine::Object> wornMark;
    Engine::Ref<Theme::Counter> quantity;
    Engine::Ref<Engine::UiParticles> burst;
};

}  // namespace Gonflo
