/*
 * Lays out the card that names the game and leads to its terms of use and its privacy policy.
 * Build puts the screen on the given root, sets the widgets on a popup and returns the screen.
 * From then on the card answers clicks: the close button calls UI_Close, the terms open from a
 * link inside their own text, and the policy opens from a button.
 */
#include "frontend/screens/top_bar/about_popup.h"

#include <fmt/format.h>

#include "engine/ui/graphics/label.h"
#include "framework/components/hyper_link_opener.h"
#include "framework/components/small_components.h"
#include "framework/localization/qz_localization_manager.h"
#include "framework/ui/transitions.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

/// The lip of the blue buttons, which reads well on the card.
constexpr const char* LinkColor = "#1f5bb5";

}  // namespace

AboutPopup& AboutPopup::Build(Object& root) {
    auto& screen = root.Add<AboutPopup>();
    root.Add<Framework::SimpleScaleTransition>();

    auto popup = Kit::Popup(root, Translate("About"), {880, 1080}, Tone::Blue);
    popup->AddClose().clicked.Subscribe(screen, &AboutPopup::UI_Close);
    Kit::Icon(popup, "Icon", "icons/balloon", 220).At(Anchor::Top, 0, -250);
    Kit::Heading(popup, "Name", "Gonflo").At(Anchor::Top, 0, -430);
    Kit::Caption(popup, "Tagline", Translate("Hold to inflate, let go to climb.")).At(Anchor::Top, 0, -520);

    // The words of the link read as one, in the colour of a link.
    const std::string terms =
        fmt::format("{} <link=\"{}\"><color={}>{}</color></link>.", Translate("By playing, you agree to our"), TermsUrl,
                    LinkColor, Translate("terms of use"));
    Label& termsText = *Kit::Body(popup, "Terms", terms).At(Anchor::Top, 0, -660).Size(740, 150);
    // The link is opened by a component on the label itself, so the label has to be one that
    // clicks can hit.
    termsText.raycastTarget = true;
    termsText.object.Add<HyperLinkOpener>();

    // The button's handler takes no address: the click calls the component on this enclosing
    // group, which reads it from `url`.
    Object& element = Kit::Group(popup, "PrivacyPolicyElement").Fill();
    auto& policy = element.Add<OpenURL>();
    policy.url = PrivacyPolicyUrl;
    Kit::Button(element, "PrivacyPolicy", Translate("Privacy policy"), Tone::Blue)
        .At(Anchor::Bottom, 0, 150)
        .OnClick(policy, &OpenURL::OnClickedOpenURL);
    return screen;
}

}  // namespace Gonflo
