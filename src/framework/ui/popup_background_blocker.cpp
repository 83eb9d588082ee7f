/*
 * Builds a coloured, pointer-blocking box that starts hidden; its user activates the object to
 * show it and listens for presses.
 */
#include "framework/ui/popup_background_blocker.h"

#include "engine/ui/graphics/box.h"

namespace Talvik::UIFramework {

using namespace Engine;

PopupBackgroundBlocker& PopupBackgroundBlocker::Create(Object& layer, Color color) {
    Object& root = AddUi(layer, "BackgroundBlocker");
    root.SetActive(false);
    root.Add<Box>(color).Blocking();
    return root.Add<PopupBackgroundBlocker>();
}

}  // namespace Talvik::UIFramework
