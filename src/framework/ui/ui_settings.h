#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/instantiate.h"
#include "engine/core/math/color.h"
#include "engine/ui/canvas/canvas.h"
#include "framework/forward.h"

namespace Talvik::UIFramework {

struct ScreenOptions {
    /// The back key, and a touch on the dimmed background, may close it. For popup layers only.
    bool closeWithEscape = false;
    bool closeWithBgClick = false;
    /// Off, one instance is kept and reopened.
    bool destroyOnClose = false;
    /// Off, it is created with its layer, before the services have been initialised.
    bool loadOnDemand = true;
};

/// A screen's entry in a layer: `ScreenInfo::Of<QuestsScreen>({.closeWithEscape = true})`.
struct ScreenInfo {
    std::type_index type;
    Engine::Template<UIScreenBase> build;
    ScreenOptions options;

    template <class T>
    static ScreenInfo Of(ScreenOptions options = {}) {
        return {typeid(T), &T::Build, options};
    }
};

/// A popup layer stacks its screens in the order they were opened, and dims and blocks what is under the top one.
enum class LayerType { Panel, Popup };

struct LayerInfo {
    std::string name;
    LayerType layerType = LayerType::Panel;
    std::vector<ScreenInfo> screens;
    /// The frame replaces it with the colour of its settings.
    Engine::Color backgroundBlockerColor;
};

struct UISettings {
    Engine::CanvasMode renderMode = Engine::CanvasMode::Overlay;
    int sortingLayer = 0;
    int orderInLayer = 10000;
    Engine::CanvasScaler scaler;
    Engine::Color backgroundBlockerColor = Engine::Color::Black.WithAlpha(0.75f);
    /// The first is drawn at the bottom.
    std::vector<LayerInfo> layers;

    /// The frame is not yet initialised, and outlives scene loads.
    UIFrame& BuildUIFrame() const;
};

}  // namespace Talvik::UIFramework
