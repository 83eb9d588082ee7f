/*
 * Raises an element by the banner's height. `Start` reads the present height before it listens, so
 * an element created after the last signal is placed too.
 */
#include "startup/ads/bottom_banner_helper.h"

#include "framework/injection/di_container.h"
#include "framework/signals/signal_hub.h"
#include "startup/ads/qz_kelda.h"

namespace Gonflo {

void BottomBannerHelper::Inject(Framework::Injector& in) {
    in(signalHub);
}

void BottomBannerHelper::Start() {
    if (const QZKelda* ads = QZKelda::Instance()) OnBottomBannerHeight(ads->BannerHeight());
    if (signalHub) signalHub->Get<BottomBannerHeight>().AddListener(*this, &BottomBannerHelper::OnBottomBannerHeight);
}

void BottomBannerHelper::OnBottomBannerHeight(float height) {
    // Computed from `offsetY`, so repeated signals do not add up: 40 and 150 give 190.
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, offsetY + std::max(height, 0.f)});
}

}  // namespace Gonflo
