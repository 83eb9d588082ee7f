#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/ui/ui_layer.h"

namespace Talvik::UIFramework {

/// The screen system: layers of screens on one canvas, opened and closed by type.
/// While any screen is in transition, the finger passes through the whole frame and the back key is ignored.
class UIFrame : public Engine::Component {
public:
    UIFrame(UISettings uiSettings, Engine::Canvas& mainCanvas);

    /// Creates the layers. Throws when a layer's name or a screen's type is configured twice.
    void Initialize(Engine::Camera* camera = nullptr);
    bool IsInitialized() const { return isInitialized; }
    Engine::Canvas& MainCanvas() const { return mainCanvas; }
    Engine::Camera* UICamera() const { return mainCanvas.camera.Get(); }

    /// `Open<MovesAddedPopup>({.moves = 3})`. Null, and nothing happens, when no layer has the type.
    template <class T, std::derived_from<typename T::Props> Props = typename T::Props>
    T* Open(Props properties) {
        return static_cast<T*>(Open(typeid(T), std::move(properties)));
    }
    /// The screen keeps the properties that it had.
    template <class T>
    T* Open() {
        return static_cast<T*>(Open(typeid(T)));
    }
    UIScreenBase* Open(std::type_index screenType, ScreenProperties properties = {});
    /// Refused, with an error, unless the screen has finished opening.
    template <class T>
    void Close() {
        Close(typeid(T));
    }
    void Close(std::type_index screenType);

    /// Null while there is no instance.
    template <class T>
    T* GetScreen() const {
        return static_cast<T*>(GetScreen(typeid(T)));
    }
    UIScreenBase* GetScreen(std::type_index screenType) const;
    /// Open and at rest.
    template <class T>
    bool IsOpen() const {
        const UIScreenBase* screen = GetScreen(typeid(T));
        return screen && screen->GetState() == ScreenState::Opened;
    }
    /// Open, or in transition.
    template <class T>
    bool IsVisible() const {
        const UIScreenBase* screen = GetScreen(typeid(T));
        return screen && screen->IsVisible();
    }
    /// The class names of the visible screens, from the bottom up.
    std::vector<std::string> VisibleScreenNames() const;

    /// The layer is drawn just under the one named last, or on top when there is no such layer.
    UILayer& AddLayer(std::string name, LayerType layerType, std::string_view beforeThisLayerName = {});
    void AddScreenInfo(UILayer* layer, const ScreenInfo& screenInfo);
    template <class T>
    void RemoveScreenInfo() {
        RemoveScreenInfo(typeid(T));
    }
    void RemoveScreenInfo(std::type_index screenType);
    UILayer* GetLayerByName(std::string_view name) const;
    template <class T>
    UILayer* GetLayerByScreenType() const {
        return GetLayerByScreenType(typeid(T));
    }
    UILayer* GetLayerByScreenType(std::type_index screenType) const;
    /// In the order they were created.
    const std::vector<Engine::Ref<UILayer>>& GetAllLayers() const { return layers; }

    /// Blocks are counted: the frame takes touches again once each has been released.
    void RequestUIInteractionBlock();
    void RequestUIInteractionUnblock();
    bool IsInteractable() const { return mainCanvas.raycasts; }

    /// A callback lasts until its owner removes it or is destroyed. Those for one type run before those for all.
    void AddEventForAllScreens(OnScreenEvent event, const Engine::Tracked& owner,
                               std::function<void(UIScreenBase&)> callback);
    void RemoveEventForAllScreens(OnScreenEvent event, const Engine::Tracked& owner);
    /// For screens of exactly that type.
    template <class T>
    void AddEventForScreen(OnScreenEvent event, const Engine::Tracked& owner, std::function<void()> callback) {
        NoticeOf(event).byType[typeid(T)].Subscribe(owner, std::move(callback));
    }
    template <class T>
    void RemoveEventForScreen(OnScreenEvent event, const Engine::Tracked& owner) {
        NoticeOf(event).byType[typeid(T)].Unsubscribe(owner);
    }

private:
    struct Notice {
        std::unordered_map<std::type_index, Engine::Event<>> byType;
        Engine::Event<UIScreenBase&> forAll;
    };

    void Update() override;

    UILayer& CreateLayer(LayerInfo info);
    void RequireUnowned(std::type_index screenType) const;
    Notice& NoticeOf(OnScreenEvent event) { return notices.at(std::size_t(event)); }
    void OnScreenEventInternal(OnScreenEvent event, UIScreenBase& screen);

    UISettings uiSettings;
    Engine::Canvas& mainCanvas;
    std::vector<Engine::Ref<UILayer>> layers;
    std::array<Notice, std::size_t(OnScreenEvent::MAX)> notices;
    int screenBlockCount = 0;
    bool isInitialized = false;
};

}  // namespace Talvik::UIFramework
