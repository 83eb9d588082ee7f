/*
 * Sends calls by screen type to the layer that has the type, and passes the events of the layers
 * back out. CreateLayer connects each layer to three handlers: two count the input blocks of
 * running transitions, and one hands screen notices to the listeners for a type and then to those
 * for all. Lookup returns the first layer that matches, so names and types are checked for
 * duplicates before a layer is made. Update turns the back key into the closing of a popup.
 */
#include "framework/ui/ui_frame.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/render.h"
#include "engine/ui/pointer/ui_pointer.h"
#include "framework/utility/game_log.h"
#include "framework/utility/type_name.h"

namespace Talvik::UIFramework {

using namespace Engine;
using Framework::GameLog;
using Framework::ShortName;

UIFrame::UIFrame(UISettings uiSettings, Canvas& mainCanvas)
    : uiSettings(std::move(uiSettings)), mainCanvas(mainCanvas) {}

void UIFrame::Initialize(Camera* camera) {
    // Without a camera the canvas keeps the sorting it already has; the layers are created either
    // way.
    if (camera) {
        mainCanvas.camera = camera;
        mainCanvas.sortingOrder = uiSettings.orderInLayer;
        mainCanvas.sortingLayer = uiSettings.sortingLayer;
    }
    // Later layers are drawn over earlier ones. If one throws, isInitialized stays false and
    // Update does nothing.
    for (const LayerInfo& info : uiSettings.layers) CreateLayer(info);
    isInitialized = true;
}

UIScreenBase* UIFrame::Open(std::type_index screenType, ScreenProperties properties) {
    UILayer* layer = GetLayerByScreenType(screenType);
    return layer ? layer->OpenScreen(screenType, std::move(properties)) : nullptr;
}

void UIFrame::Close(std::type_index screenType) {
    if (UILayer* layer = GetLayerByScreenType(screenType)) layer->CloseScreen(screenType);
}

UIScreenBase* UIFrame::GetScreen(std::type_index screenType) const {
    const UILayer* layer = GetLayerByScreenType(screenType);
    return layer ? layer->GetScreen(screenType) : nullptr;
}

std::vector<std::string> UIFrame::VisibleScreenNames() const {
    std::vector<std::string> names;
    // Goes through the children, not `layers`, because AddLayer can move a layer among its
    // siblings while `layers` keeps the order of creation.
    for (const Object* child : object.Children())
        if (const UILayer* layer = child->Get<UILayer>())
            for (const UIScreenBase* screen : layer->GetVisibleScreens()) names.push_back(ShortName(typeid(*screen)));
    return names;
}

UILayer& UIFrame::AddLayer(std::string name, LayerType layerType, std::string_view beforeThisLayerName) {
    const UILayer* above = GetLayerByName(beforeThisLayerName);
    UILayer& layer = CreateLayer({std::move(name), layerType});
    // Taking the index of the named layer pushes that one up: with layers at 0, 1 and 2 and the
    // one at 1 named, the new layer moves from 3 to 1 and the named one to 2.
    if (above) layer.object.SetSiblingIndex(above->object.SiblingIndex());
    return layer;
}

void UIFrame::AddScreenInfo(UILayer* layer, const ScreenInfo& screenInfo) {
    if (!layer) return;
    // A type that this same layer already has goes on to the layer, which logs and refuses it.
    // Only a type held by another layer throws.
    if (!layer->GetScreenInfo(screenInfo.type)) RequireUnowned(screenInfo.type);
    layer->AddScreenInfo(screenInfo);
}

void UIFrame::RemoveScreenInfo(std::type_index screenType) {
    if (UILayer* layer = GetLayerByScreenType(screenType))
        layer->RemoveScreenInfo(screenType);
    else
        GameLog::LogError(UIFrameLogTag, "Layer not found for the screen type of " + ShortName(screenType));
}

UILayer* UIFrame::GetLayerByName(std::string_view name) const {
    for (const Ref<UILayer>& layer : layers)
        if (layer->GetLayerInfo().name == name) return layer;
    return nullptr;
}

UILayer* UIFrame::GetLayerByScreenType(std::type_index screenType) const {
    for (const Ref<UILayer>& layer : layers)
        if (layer->GetScreenInfo(screenType)) return layer;
    return nullptr;
}

void UIFrame::RequestUIInteractionBlock() {
    ++screenBlockCount;
    mainCanvas.raycasts = false;
}

void UIFrame::RequestUIInteractionUnblock() {
    // Two transitions at once count 2, then 1, then 0, and touches return only at 0. An unblock
    // too many stays at 0 and not -1, so that the next block still counts as 1 and takes effect.
    screenBlockCount = std::max(screenBlockCount - 1, 0);
    mainCanvas.raycasts = screenBlockCount == 0;
}

void UIFrame::AddEventForAllScreens(OnScreenEvent event, const Tracked& owner,
                                    std::function<void(UIScreenBase&)> callback) {
    NoticeOf(event).forAll.Subscribe(owner, std::move(callback));
}

void UIFrame::RemoveEventForAllScreens(OnScreenEvent event, const Tracked& owner) {
    NoticeOf(event).forAll.Unsubscribe(owner);
}

void UIFrame::Update() {
    if (!isInitialized || !IsInteractable() || !Input::WasPressed(Key::Back)) return;
    // An ad over the frame takes the key as it takes the finger, as its own window would on a phone.
    const Object* front = UiPointer::Raycast(Screen::Size() / 2.f);
    // The middle of the screen stands for all of it: an object hit there keeps the key if its root
    // canvas sorts above this one.
    if (front && Canvas::RootOf(*front)->sortingOrder > mainCanvas.sortingOrder) return;
    // Only the top screen of the top popup layer is asked, by its entry in the layer's settings: a screen added to a
    // layer at run time has none, and keeps the key from what lies beneath as one without the flag does.
    for (const Ref<UILayer>& layer : layers | std::views::reverse) {
        // Layers that are not for popups, or show nothing, are passed over. The first one with a
        // top screen decides, and the search ends there.
        UIScreenBase* top = layer->IsPopupLayer() ? layer->TopScreen() : nullptr;
        if (!top) continue;
        const std::vector<ScreenInfo>& entries = layer->GetLayerInfo().screens;
        const auto entry = std::ranges::find(entries, std::type_index(typeid(*top)), &ScreenInfo::type);
        if (entry != entries.end() && entry->options.closeWithEscape) layer->CloseScreen(typeid(*top));
        return;
    }
}

UILayer& UIFrame::CreateLayer(LayerInfo info) {
    // Both checks come before anything is made, so a throw leaves no half-built layer. A type
    // listed twice within this one layer passes them, and the layer itself refuses the second
    // entry with an error.
    if (GetLayerByName(info.name)) throw std::invalid_argument("Two layers are named " + info.name);
    for (const ScreenInfo& screenInfo : info.screens) RequireUnowned(screenInfo.type);

    UILayer& layer = AddUi<UILayer>(object, info.name);
    // Listed and connected before InitializeLayer, because that already builds the screens that
    // are not loaded on demand, and their Created notices have to reach the handler below.
    layers.emplace_back(layer);
    layer.requestUIInteractionBlock.Subscribe(*this, &UIFrame::RequestUIInteractionBlock);
    layer.requestUIInteractionUnblock.Subscribe(*this, &UIFrame::RequestUIInteractionUnblock);
    layer.onScreenEvent.Subscribe(*this, &UIFrame::OnScreenEventInternal);
    // One colour serves the whole frame and replaces what `info` carried. It is set before
    // InitializeLayer, which makes the blocker with it.
    info.backgroundBlockerColor = uiSettings.backgroundBlockerColor;
    layer.InitializeLayer(std::move(info));
    return layer;
}

void UIFrame::RequireUnowned(std::type_index screenType) const {
    if (GetLayerByScreenType(screenType)) throw std::invalid_argument(ShortName(screenType) + " is in two layers");
}

void UIFrame::OnScreenEventInternal(OnScreenEvent event, UIScreenBase& screen) {
    Notice& notice = NoticeOf(event);
    // The key is the object's own class, so listeners for a base class are not called. A type
    // nobody listens to gets an empty event. A listener may subscribe for another type meanwhile:
    // the map may rehash, but its elements stay in place.
    notice.byType[typeid(screen)].Raise();
    notice.forAll.Raise(screen);
}

}  // namespace Talvik::UIFramework
