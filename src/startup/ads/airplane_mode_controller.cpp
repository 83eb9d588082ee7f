/*
 * Runs the connectivity check as a chain: a probe, its outcome, then a booked recheck or the
 * popup. While online, `OnChecked` books the next `CheckInternet`; once offline nothing is booked,
 * and the chain rests until `CheckInternet` is called again, as the Retry button does. The first
 * check waits for the AB test event, because the switch that permits it lies in that
 * configuration.
 */
#include "startup/ads/airplane_mode_controller.h"

#include "engine/net/http.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "framework/localization/qz_localization_manager.h"
#include "publisher/publisher.h"
#include "startup/boot/so.h"
#include "startup/config/ab_test_handler.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// Over the UI frame, and under the publisher's own screens.
constexpr int SortingOrder = 25000;
constexpr float TimeoutSeconds = 5;
constexpr float RecheckSeconds = 3;
constexpr float FadeInSeconds = 0.5f;
constexpr float FadeOutSeconds = 0.3f;

}  // namespace

AirplaneModeController& AirplaneModeController::Build(Object& root) {
    auto& controller = root.Add<AirplaneModeController>();
    Kit::Canvas(root, SortingOrder);
    controller.view = root.Add<ConnectionLostView>();
    controller.view->fadeInDuration = FadeInSeconds;
    controller.view->fadeOutDuration = FadeOutSeconds;

    Kit::Dim(root);
    auto popup = Kit::Popup(root, Translate("No connection"), {880, 860});
    controller.panel = popup.Root();
    controller.icon =
        Kit::Icon(popup, "Icon", "glyphs/wifi_off", 260, Theme::Palette::Pink).At(Anchor::Top, 0, -260).Root();
    Kit::Body(popup, "Text", Translate("Check your internet connection to keep playing.")).At(Anchor::Top, 0, -490);
    Kit::Button(popup, "Retry", Translate("Retry"), Theme::Tone::Green, "glyphs/retry")
        .At(Anchor::Bottom, 0, 150)
        .OnClick(controller, &AirplaneModeController::CheckInternet);
    return controller;
}

void AirplaneModeController::Awake() {
    object.MakePersistent();
    SO::OnABTestInitializedEvent().Subscribe(*this, &AirplaneModeController::CheckInternet);
}

void AirplaneModeController::CheckInternet() {
    if (checkLoopIsRunning) return;
    // A call may come while a recheck is still booked. Dropping that one keeps a single chain
    // going.
    nextCheck.Stop();
    // Read at every check, so switching it off ends the chain at the next one: this path books
    // nothing.
    if (!ABTestHandlerSO::Instance().quickWinsV2.AirplaneMode) {
        Log::Info("The connectivity check is switched off");
        return HidePopup();
    }

    // Stays set until `OnChecked` clears it, which limits the probes to one at a time.
    checkLoopIsRunning = true;
    Http::Get(*this, Publisher::Instance().ProbeAddress(), TimeoutSeconds,
              [this](const Http::Response& response) { OnChecked(!response.IsConnectionError()); });
}

void AirplaneModeController::OnChecked(bool isOnline) {
    checkLoopIsRunning = false;
    if (isOnline) {
        HidePopup();
        // The wait counts from the answer: a probe that takes 1 second is followed by the next
        // about 4 seconds after it began.
        nextCheck = CallAfter(*this, RecheckSeconds, [this] { CheckInternet(); });
    } else {
        ShowPopup();
    }
    Publisher::Instance().ReportConnectivity(isOnline);
}

void AirplaneModeController::StopTweens() {
    // A punch left half-way would leave the panel askew.
    Tweens::Kill(panel->transform, /*complete=*/true);
    Tweens::Kill(icon->transform, /*complete=*/true);
}

void AirplaneModeController::ShowPopup() {
    StopTweens();
    // A retry that fails again leaves the panel as it is, rather than fading it in once more.
    if (!std::exchange(popupShown, true)) view->Show();
    Tweens::PunchScale(panel->transform, {0.085f, 0.085f, 0}, 0.5f, 1, 0.2f).SurviveKillAll();
    Tweens::PunchRotation(icon->transform, {0, 0, 15}, 0.8f).SurviveKillAll();
}

void AirplaneModeController::HidePopup() {
    StopTweens();
    // Lets the next failure fade the view in again.
    popupShown = false;
    view->Hide();
}

}  // namespace Gonflo
