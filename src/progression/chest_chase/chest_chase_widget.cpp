/*
 * Puts a button that opens the popup on the given object, adds a countdown to its caption, and
 * listens for the end of the event in order to hide again.
 */
#include "progression/chest_chase/chest_chase_widget.h"

#include "progression/chest_chase/chest_chase_data.h"
#include "progression/chest_chase/chest_chase_popup.h"
#include "progression/chest_chase/chest_chase_timer_label.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {

ChestChaseWidget& ChestChaseWidget::Build(Object& root) {
    auto& widget = root.Add<ChestChaseWidget>();
    const auto button =
        Kit::SideWidget(root, "ChestChase", "icons/chest", Theme::Tone::Pink).OnClick(widget, &ChestChasePopup::Show);
    button->caption->object.SetActive(true);
    root.Add<ChestChaseTimerLabel>(*button->caption->label);
    ChestChaseData::Instance().OnEventFinished.Subscribe(widget, &ChestChaseWidget::OnChestChaseEventFinished);
    // Stays hidden until ChestChaseHandler finds the event running and activates it.
    root.SetActive(false);
    return widget;
}

}  // namespace Gonflo
