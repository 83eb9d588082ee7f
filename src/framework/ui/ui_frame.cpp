#include "framework/ui/ui_frame.h"

#include <limits>
#include <ranges>
#include <stdexcept>

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/render.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/pointer/ui_pointer.h"
#include "engine/ui/ui_survey.h"
#include "framework/utility/game_log.h"
#include "framework/utility/type_name.h"

namespace Talvik::UIFramework {

using namespace Engine;
using Framework::GameLog;
using Framework::ShortName;

namespace {

/// The way back that a finger could press now, in front of all others, or null.
Button* FrontWayBack() {
    Button* front = nullptr;
    for (const UiSurvey::Target& target : UiSurvey::ReachableControls())
        if (auto* button = target.object->Get<Button>(); button && button->isWayBack) front = button;
    return front;
}

/// That of the canvas that sorts what the object shows.
int SortingOrderOf(const Object& object) {
    for (const Object* at = &object; at; at = at->Parent())
        if (const auto* canvas = at->Get<Canvas>(); canvas && (canvas->overrideSorting || canvas->IsRoot()))
            return canvas->sortingOrder;
    return 0;
}

}  // namespace

UIFrame::UIFrame(UISettings uiSettings, Canvas& mainCanvas)
    : uiSettings(std::move(uiSettings)), mainCanvas(mainCanvas) {}

void UIFrame::Initialize(Camera* camera) {
    if (camera) {
        mainCanvas.camera = camera;
        mainCanvas.sortingOrder = uiSettings.orderInLayer;
        mainCanvas.sortingLayer = uiSettings.sortingLayer;
    }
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
    for (const Object* child : object.Children())
        if (const UILayer* layer = child->Get<UILayer>())
            for (const UIScreenBase* screen : layer->GetVisibleScreens()) names.push_back(ShortName(typeid(*screen)));
    return names;
}

UILayer& UIFrame::AddLayer(std::string name, LayerType layerType, std::string_view beforeThisLayerName) {
    const UILayer* above = GetLayerByName(beforeThisLayerName);
    UILayer& layer = CreateLayer({std::move(name), layerType});
    if (above) layer.object.SetSiblingIndex(above->object.SiblingIndex());
    return layer;
}

void UIFrame::AddScreenInfo(UILayer* layer, const ScreenInfo& screenInfo) {
    if (!layer) return;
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
    Button* way = FrontWayBack();
    const int wayOrder = way ? SortingOrderOf(way->object) : std::numeric_limits<int>::min();
    // What lies over the frame and keeps the finger from it, as an ad does, keeps the key from it too, unless it has
    // a way back of its own.
    const Object* front = UiPointer::Raycast(Screen::Size() / 2.f);
    if (const int frontOrder = front ? Canvas::RootOf(*front)->sortingOrder : mainCanvas.sortingOrder;
        frontOrder > mainCanvas.sortingOrder && wayOrder < frontOrder)
        return;
    for (const Ref<UILayer>& layer : layers | std::views::reverse) {
        UIScreenBase* top = layer->IsPopupLayer() ? layer->TopScreen() : nullptr;
        if (!top) continue;
        if (layer->GetScreenInfo(typeid(*top))->options.closeWithEscape) return layer->CloseScreen(typeid(*top));
        // Otherwise the key does what the popup's own way back does; a popup without one, such as a prize that waits
        // to be claimed, keeps the key from all beneath it.
        if (way && (way->object.IsUnder(top->object) || wayOrder > mainCanvas.sortingOrder)) way->Click();
        return;
    }
    // The way back that a finger could press is offered first, and so goes before what is offered on its canvas, as
    // a page's own way back goes before leaving the page.
    BackPress press;
    if (way)
        press.Offer(wayOrder, [way = Ref(*way)] {
            if (way) way->Click();
        });
    backWithoutPopup.Raise(press);
    press.Take();
}

void BackPress::Offer(int sortingOrder, std::function<void()> action) {
    if (close && sortingOrder <= order) return;
    order = sortingOrder;
    close = std::move(action);
}

void BackPress::Take() {
    if (close) std::exchange(close, nullptr)();
}

UILayer& UIFrame::CreateLayer(LayerInfo info) {
    if (GetLayerByName(info.name)) throw std::invalid_argument("Two layers are named " + info.name);
    for (const ScreenInfo& screenInfo : info.screens) RequireUnowned(screenInfo.type);

    UILayer& layer = AddUi<UILayer>(object, info.name);
    layers.emplace_back(layer);
    layer.requestUIInteractionBlock.Subscribe(*this, &UIFrame::RequestUIInteractionBlock);
    layer.requestUIInteractionUnblock.Subscribe(*this, &UIFrame::RequestUIInteractionUnblock);
    layer.onScreenEvent.Subscribe(*this, &UIFrame::OnScreenEventInternal);
    info.backgroundBlockerColor = uiSettings.backgroundBlockerColor;
    layer.InitializeLayer(std::move(info));
    return layer;
}

void UIFrame::RequireUnowned(std::type_index screenType) const {
    if (GetLayerByScreenType(screenType)) throw std::invalid_argument(ShortName(screenType) + " is in two layers");
}

void UIFrame::OnScreenEventInternal(OnScreenEvent event, UIScreenBase& screen) {
    Notice& notice = NoticeOf(event);
    notice.byType[typeid(screen)].Raise();
    notice.forAll.Raise(screen);
}

}  // namespace Talvik::UIFramework
