/*
 * Builds the root object of the UI from these settings; the canvas is added before the frame,
 * because the frame's component is constructed with a reference to it.
 */
#include "framework/ui/ui_settings.h"

#include "framework/ui/ui_frame.h"

namespace Talvik::UIFramework {

using namespace Engine;

namespace {
constexpr int UiRenderLayer = 5;
}

UIFrame& UISettings::BuildUIFrame() const {
    return Instantiate("[UIFrame]", nullptr, [this](Object& root) -> UIFrame& {
        root.MakePersistent();
        root.SetLayer(UiRenderLayer);
        Canvas& canvas = root.Add<Canvas>(orderInLayer, renderMode);
        canvas.sortingLayer = sortingLayer;
        canvas.SetScaler(scaler);
        return root.Add<UIFrame>(*this, canvas);
    });
}

}  // namespace Talvik::UIFramework
