/*
 * Tells the player where to find a page by hand. Build makes the title and the path as empty
 * labels and keeps hold of both; OnOpening then fills them from the screen's properties, so one
 * layout serves whatever page is named.
 */
#include "frontend/screens/top_bar/page_not_opened_popup.h"

#include "framework/localization/qz_localization_manager.h"
#include "framework/ui/transitions.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {

PageNotOpenedPopup& PageNotOpenedPopup::Build(Object& root) {
    auto& screen = root.Add<PageNotOpenedPopup>();
    root.Add<Framework::SimpleScaleTransition>();

    auto popup = Kit::Popup(root, "", {900, 980}, Theme::Tone::Blue);
    screen.title = popup->title;
    Kit::Body(popup, "Text", Translate("Nothing on this computer could open the page. You can open it yourself from:"))
        .At(Anchor::Top, 0, -330)
        .Size(760, 170);
    // A path can be long, and breaks where it must.
    screen.where = Kit::Caption(popup, "Where", "").At(Anchor::Top, 0, -560).Size(780, 240);
    Kit::Button(popup, "Close", Translate("OK"))
        .At(Anchor::Bottom, 0, 150)
        .OnClick(screen, &PageNotOpenedPopup::UI_Close);
    return screen;
}

void PageNotOpenedPopup::OnOpening() {
    // The texts wait until here because Build is given only the root and has no properties to
    // read.
    title->SetText(Properties().title);
    where->SetText(Properties().where);
}

}  // namespace Gonflo
