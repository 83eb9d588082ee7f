/*
 * Gives a panel a child with its own canvas and canvas group, and hides the content by switching
 * those two.
 */
#include "frontend/widgets/ui_panel_container.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "framework/utility/scene/s_util.h"

using namespace Engine;

namespace Gonflo {

UIPanelContainer& UIPanelContainer::AddTo(Object& panel) {
    auto& container = AddUi<UIPanelContainer>(panel, "Container");
    container.canvas = container.object.Add<Canvas>();
    container.canvasGroup = container.object.Add<CanvasGroup>();
    container.panelObject = panel;
    return container;
}

void UIPanelContainer::Show(float alpha, bool interactable, bool blocksRaycasts) {
    // An inactive panel would keep the container unseen even with its canvas enabled. Hide does
    // not undo this.
    panelObject->SetActive(true);
    canvas->SetEnabled(true);
    SUtil::EnableCG(*canvasGroup, alpha, interactable, blocksRaycasts);
}

void UIPanelContainer::Hide() {
    SUtil::DisableCG(canvasGroup);
    canvas->SetEnabled(false);
}

}  // namespace Gonflo
