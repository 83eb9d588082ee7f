#pragma once

#include "engine/ui/canvas/rect_transform.h"
#include "framework/injection/injectable.h"
#include "framework/signals/signal.h"

namespace Gonflo {

/// The height that the bottom banner covers, in UI units.
struct BottomBannerHeight : Framework::ASignal<float> {};

/// Keeps a UI element that is anchored to the bottom edge clear of the banner.
class BottomBannerHelper : public Engine::UiComponent, public Framework::Injectable {
public:
    /// The element's anchored y without a banner.
    float offsetY;

    explicit BottomBannerHelper(float offsetY = 0) : offsetY(offsetY) {}

    void Inject(Framework::Injector& in) override;

private:
    void Start() override;
    void OnBottomBannerHeight(float height);

    Framework::SignalHub* signalHub = nullptr;
};

}  // namespace Gonflo
