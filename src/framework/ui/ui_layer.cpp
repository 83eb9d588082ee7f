/*
 * Keeps a slot for each registered screen type, with the means to build the screen and the
 * instance while there is one. Opening finds or builds the instance, raises a block, starts the
 * screen, and raises the unblock from its callback; closing does the same through FinishClose,
 * which may also destroy the instance. In a popup layer the sibling order is the stack: an opened
 * screen goes last, a closed one first, and the blocker sits just beneath the top visible screen.
 */
#include "framework/ui/ui_layer.h"

#include <algorithm>

#include "framework/ui/popup_background_blocker.h"
#include "framework/utility/game_log.h"
#include "framework/utility/type_name.h"

namespace Talvik::UIFramework {

using namespace Engine;
using Framework::FullName;
using Framework::ShortName;

namespace {

void Refuse(const std::string& reason) {
    Framework::GameLog::LogError(UIFrameLogTag, reason);
}

}  // namespace

void UILayer::InitializeLayer(LayerInfo info) {
    // Stored first, because the calls below read the layer's name and type from it.
    layerInfo = std::move(info);
    for (const ScreenInfo& screenInfo : layerInfo.screens) AddScreenInfo(screenInfo);
    if (!IsPopupLayer()) return;
    backgroundBlocker = PopupBackgroundBlocker::Create(object, layerInfo.backgroundBlockerColor);
    backgroundBlocker->onBackgroundBlockerClick.Subscribe(
        *this, [this] { CloseTopScreenIf(&ScreenOptions::closeWithBgClick); });
}

bool UILayer::AddScreenInfo(const ScreenInfo& screenInfo) {
    if (!screenInfo.build) {
        Refuse("Layer " + layerInfo.name + " has a null reference.");
        return false;
    }
    if (FindSlot(screenInfo.type)) {
        Refuse("Screen " + ShortName(screenInfo.type) + " already added to the layer!");
        return false;
    }
    // The slot goes in before the screen is built, since CreateScreen takes the builder from it
    // and stores the instance there.
    slots.push_back({screenInfo});
    if (!screenInfo.options.loadOnDemand) CreateScreen(screenInfo.type);
    return true;
}

bool UILayer::RemoveScreenInfo(std::type_index screenType) {
    if (UIScreenBase* screen = GetScreen(screenType)) {
        // A screen in transition counts as visible too, so it is not destroyed while its animation
        // still has a callback to make.
        if (screen->IsVisible()) {
            Refuse("Screen should be in closed state.");
            return false;
        }
        screen->object.Destroy();
    }
    return std::erase_if(slots, [&](const Slot& slot) { return slot.info.type == screenType; }) > 0;
}

// The pointer leads into `slots`, so adding or removing a screen can leave it dangling. Use it at
// once and do not keep it.
const ScreenInfo* UILayer::GetScreenInfo(std::type_index screenType) const {
    const Slot* slot = FindSlot(screenType);
    return slot ? &slot->info : nullptr;
}

std::vector<std::type_index> UILayer::GetAllScreenTypes() const {
    std::vector<std::type_index> types;
    for (const Slot& slot : slots) types.push_back(slot.info.type);
    return types;
}

UIScreenBase* UILayer::OpenScreen(std::type_index screenType, ScreenProperties properties) {
    if (!FindSlot(screenType)) {
        Refuse("Screen info not found: " + FullName(screenType));
        return nullptr;
    }
    UIScreenBase* screen = GetScreen(screenType);
    if (!screen) screen = &CreateScreen(screenType);
    // A screen that is already visible is returned as it is, and the new properties are dropped.
    if (screen->IsVisible()) {
        Refuse("Screen is not in 'Closed' state, can not open: " + FullName(screenType));
        return screen;
    }
    // Asked before the block is raised: Open is not called for refused properties, so no callback
    // would come to release it.
    if (!screen->Accepts(properties)) return screen;

    // Raised before Open, because a transition that completes at once calls back inside it. With
    // the order reversed, the frame would ignore an unblock at a count of 0, and the block after
    // it would stay.
    requestUIInteractionBlock.Raise();
    screen->Open(std::move(properties), [this] { requestUIInteractionUnblock.Raise(); });
    // Visibility is tested again because the screen may have closed while Open ran, and a closed
    // one must not go on top.
    if (IsPopupLayer() && screen->IsVisible()) screen->object.SetAsLastSibling();
    RefreshBackgroundBlocker();
    return screen;
}

void UILayer::CloseScreen(std::type_index screenType) {
    UIScreenBase* screen = GetScreen(screenType);
    if (!screen) return Refuse("Screen is not instantiated, can not close: " + FullName(screenType));
    if (screen->GetState() != ScreenState::Opened)
        return Refuse("Screen is not in 'Opened' state, can not close: " + FullName(screenType));

    requestUIInteractionBlock.Raise();
    // The block is released in FinishClose, when the transition has ended.
    screen->Close([this, screen] { FinishClose(*screen); });
}

// The flag comes as a pointer to a member, so that one method serves different options; a click on
// the background passes closeWithBgClick. If the top screen lacks the flag, nothing beneath it is
// tried.
void UILayer::CloseTopScreenIf(bool ScreenOptions::*option) {
    const UIScreenBase* top = TopScreen();
    if (top && GetScreenInfo(typeid(*top))->options.*option) CloseScreen(typeid(*top));
}

UIScreenBase* UILayer::TopScreen() const {
    const std::vector<UIScreenBase*> visible = GetVisibleScreens();
    return visible.empty() ? nullptr : visible.back();
}

UIScreenBase* UILayer::GetScreen(std::type_index screenType) const {
    const Slot* slot = FindSlot(screenType);
    return slot ? slot->instance.Get() : nullptr;
}

std::vector<UIScreenBase*> UILayer::GetAllScreens() const {
    std::vector<UIScreenBase*> screens;
    for (const Slot& slot : slots)
        if (slot.instance) screens.push_back(slot.instance);
    // Slots are in the order of registration, while the drawing order changes as popups open and
    // close, so it is read from the siblings each time.
    std::ranges::sort(screens, {}, [](const UIScreenBase* screen) { return screen->object.SiblingIndex(); });
    return screens;
}

std::vector<UIScreenBase*> UILayer::GetVisibleScreens() const {
    std::vector<UIScreenBase*> screens = GetAllScreens();
    std::erase_if(screens, [](const UIScreenBase* screen) { return !screen->IsVisible(); });
    return screens;
}

const UILayer::Slot* UILayer::FindSlot(std::type_index screenType) const {
    const auto slot = std::ranges::find(slots, screenType, [](const Slot& candidate) { return candidate.info.type; });
    return slot == slots.end() ? nullptr : &*slot;
}

UILayer::Slot* UILayer::FindSlot(std::type_index screenType) {
    // The layer is not const here, so the const that the shared search added may be cast away.
    return const_cast<Slot*>(std::as_const(*this).FindSlot(screenType));
}

UIScreenBase& UILayer::CreateScreen(std::type_index screenType) {
    // Copied out of the slot, because building a screen could add another and move the slots in
    // memory. The slot is looked up again below for the same reason.
    const Template<UIScreenBase> build = FindSlot(screenType)->info.build;
    UIScreenBase& screen = Instantiate(ShortName(screenType), &object, [&](Object& root) -> UIScreenBase& {
        RectOf(root);
        return build(root);
    });
    screen.object.SetActive(false);
    FindSlot(screenType)->instance = screen;
    screen.closeRequest.Subscribe(*this, [this](std::type_index type) { CloseScreen(type); });
    screen.onScreenEvent.Subscribe(
        *this, [this](OnScreenEvent event, UIScreenBase& source) { onScreenEvent.Raise(event, source); });
    // Listeners hear of the screen before it initializes itself. The subscriptions above come
    // earlier still, so that what InitScreen raises is passed on.
    onScreenEvent.Raise(OnScreenEvent::Created, screen);
    screen.InitScreen();
    return screen;
}

void UILayer::FinishClose(UIScreenBase& screen) {
    // Whoever heard that it closed may have opened it again already.
    const bool stillClosed = !screen.IsVisible();
    if (stillClosed && IsPopupLayer()) screen.object.SetAsFirstSibling();
    // Raised even if the screen has been opened again, since it answers the block from
    // CloseScreen. The new opening raised its own: the count goes from 2 to 1, and the frame stays
    // blocked until that one ends.
    requestUIInteractionUnblock.Raise();
    // A listener may have removed the type or had another instance built, so the slot must still
    // hold this very screen.
    if (stillClosed && GetScreen(typeid(screen)) == &screen) CheckDestroyOnClose(typeid(screen));
    RefreshBackgroundBlocker();
}

// Needs a slot with an instance, as it checks for neither; FinishClose does so first. The slot is
// emptied before Destroy, so that GetScreen returns null from then on and the next opening builds
// a new screen.
void UILayer::CheckDestroyOnClose(std::type_index screenType) {
    Slot& slot = *FindSlot(screenType);
    if (slot.info.options.destroyOnClose) std::exchange(slot.instance, nullptr)->object.Destroy();
}

void UILayer::RefreshBackgroundBlocker() {
    // Other layers than popup layers have no blocker, and their screens keep their order.
    if (!backgroundBlocker) return;
    Object& blocker = backgroundBlocker->object;
    const std::vector<UIScreenBase*> visible = GetVisibleScreens();
    blocker.SetActive(!visible.empty());
    if (visible.empty()) return;
    // Two moves put the blocker second from the top: blocker, A, B becomes A, B, blocker and then
    // A, blocker, B. So A lies behind it and only B in front.
    blocker.SetAsLastSibling();
    visible.back()->object.SetAsLastSibling();
}

}  // namespace Talvik::UIFramework
