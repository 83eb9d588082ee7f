/*
 * Builds the popup that `QZKelda::ShowRewardedVideo` opens when no video is ready: a title, an
 * icon, a text and one button that closes it.
 */
#include "startup/ads/rv_not_available_popup.h"

#include "framework/localization/qz_localization_manager.h"
#include "framework/ui/transitions.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {

RvNotAvailablePopup& RvNotAvailablePopup::Build(Object& root) {
    // Added before the widgets because the button's click is bound to this component.
    auto& screen = root.Add<RvNotAvailablePopup>();
    root.Add<Framework::SimpleScaleTransition>();

    auto popup = Kit::Popup(root, Translate("No video"), {880, 820}, Theme::Tone::Blue);
    Kit::Icon(popup, "Icon", "icons/video", 240).At(Anchor::Top, 0, -240);
    Kit::Body(popup, "Text", Translate("No video is ready right now. Please try again later."))
        .At(Anchor::Top, 0, -460);
    Kit::Button(popup, "Close", Translate("OK"))
        .At(Anchor::Bottom, 0, 150)
        .OnClick(screen, &RvNotAvailablePopup::UI_Close);
    return screen;
}

}  // namespace Gonflo
