#pragma once

#include <typeindex>
#include <vector>

#include "framework/ui/ui_screen.h"
#include "framework/ui/ui_settings.h"

namespace Talvik::UIFramework {

class PopupBackgroundBlocker;

/// One layer of the frame: the screens registered to it, and those of them that exist.
class UILayer : public Engine::UiComponent {
public:
    /// Raised before and after each transition.
    Engine::Event<> requestUIInteractionBlock;
    Engine::Event<> requestUIInteractionUnblock;
    /// The notices of all its screens, and `Created`.
    Engine::Event<OnScreenEvent, UIScreenBase&> onScreenEvent;

    void InitializeLayer(LayerInfo info);
    const LayerInfo& GetLayerInfo() const { return layerInfo; }
    bool IsPopupLayer() const { return layerInfo.layerType == LayerType::Popup; }

    /// Each logs why when it refuses.
    bool AddScreenInfo(const ScreenInfo& screenInfo);
    bool RemoveScreenInfo(std::type_index screenType);
    const ScreenInfo* GetScreenInfo(std::type_index screenType) const;
    std::vector<std::type_index> GetAllScreenTypes() const;

    /// Returns the screen even when it refuses to open it; null for a type that the layer does not have.
    UIScreenBase* OpenScreen(std::type_index screenType, ScreenProperties properties = {});
    template <class T>
    T* OpenScreen(ScreenProperties properties = {}) {
        return static_cast<T*>(OpenScreen(typeid(T), std::move(properties)));
    }
    /// Refused while the screen is still opening.
    void CloseScreen(std::type_index screenType);
    template <class T>
    void CloseScreen() {
        CloseScreen(typeid(T));
    }
    /// Closes the top screen if it has that option.
    void CloseTopScreenIf(bool ScreenOptions::*option);
    /// The visible screen drawn on top, or null.
    UIScreenBase* TopScreen() const;

    /// Null while there is no instance.
    UIScreenBase* GetScreen(std::type_index screenType) const;
    template <class T>
    T* GetScreen() const {
        return static_cast<T*>(GetScreen(typeid(T)));
    }
    /// Both in drawing order, from the bottom.
    std::vector<UIScreenBase*> GetAllScreens() const;
    std::vector<UIScreenBase*> GetVisibleScreens() const;
    bool IsAnyScreenVisible() const { return !GetVisibleScreens().empty(); }

private:
    struct Slot {
        ScreenInfo info;
        Engine::Ref<UIScreenBase> instance;
    };

    const Slot* FindSlot(std::type_index screenType) const;
    Slot* FindSlot(std::type_index screenType);
    UIScreenBase& CreateScreen(std::type_index screenType);
    void FinishClose(UIScreenBase& screen);
    void CheckDestroyOnClose(std::type_index screenType);
    void RefreshBackgroundBlocker();

    LayerInfo layerInfo;
    std::vector<Slot> slots;
    Engine::Ref<PopupBackgroundBlocker> backgroundBlocker;
};

}  // namespace Talvik::UIFramework
