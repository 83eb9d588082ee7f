/*
 * Starts the local publisher and looks after consent, connectivity and toasts. Start counts the
 * opening and then either asks for consent or goes straight to FinishStarting, which raises
 * initFinished. Calls given to OnInitFinished wait for that event, or run at once when it has
 * passed. The answer about consent is kept in Prefs, where MayKeepRecords looks it up.
 */
#include "publisher/local/local_publisher.h"

#include "engine/platform/device.h"
#include "engine/storage/prefs.h"
#include "publisher/local/screens.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr const char* AppOpenCountKey = "Publisher.AppOpenCount";
/// 1 for given and 0 for refused; absent until the player has been asked.
constexpr const char* ConsentKey = "Publisher.Consent";
constexpr float LongestAdSeconds = 120;

// Each bad value falls back alone and the rest of the record stands: an adSeconds of 300 becomes 2
// again, while videos keeps what was configured.
LocalSettings ReadSettings(Cohort& cohort) {
    const LocalSettings defaults;
    auto settings = cohort.Get<LocalSettings>();
    if (settings.videos != "reward" && settings.videos != "fail" && settings.videos != "none") {
        Log::Warning("Configuration: Publisher.videos is not reward, fail or none, and keeps its default");
        settings.videos = defaults.videos;
    }
    if (settings.adSeconds < 0 || settings.adSeconds > LongestAdSeconds) {
        Log::Warning("Configuration: Publisher.adSeconds is not between 0 and {}, and keeps its default",
                     LongestAdSeconds);
        settings.adSeconds = defaults.adSeconds;
    }
    return settings;
}

}  // namespace

LocalPublisher::LocalPublisher(Json configuration) : cohort(std::move(configuration)), settings(ReadSettings(cohort)) {}

LocalPublisher& LocalPublisher::Install(Json configuration) {
    // The constructor is private, so make_unique could not reach it.
    std::unique_ptr<Publisher> publisher(new LocalPublisher(std::move(configuration)));
    return static_cast<LocalPublisher&>(World::Current().Provide(std::move(publisher)));
}

void LocalPublisher::Start() {
    // A second call returns here, so one launch is counted once and the start is not run twice.
    if (std::exchange(starting, true)) return;
    Prefs::Increment(AppOpenCountKey);
    if (settings.consent && !Prefs::HasKey(ConsentKey))
        ShowPrivacySettings();
    else
        FinishStarting();
}

void LocalPublisher::FinishStarting() {
    // Set before the event is raised: a call that a subscriber registers during the raise then
    // runs at once, and is not lost to the Clear below.
    started = true;
    if (settings.debugPanel) {
        const PublisherScreens::DebugPanel panel =
            PublisherScreens::AddDebugPanel([this](bool shown) { debugPanelToggled.Raise(shown); });
        debugPanelContent = panel.content;
        debugOpener = panel.opener;
        PublisherScreens::StandDebugOpener(*debugOpener, banner);
    }
    initFinished.Raise();
    initFinished.Clear();
}

void LocalPublisher::OnInitFinished(const Tracked& owner, std::function<void()> call) {
    if (started)
        call();
    else
        initFinished.Subscribe(owner, std::move(call));
}

void LocalPublisher::ShowPrivacySettings() {
    if (consentScreen) return;
    consentScreen = PublisherScreens::AskConsent([this](bool given) {
        Prefs::SetInt(ConsentKey, given);
        Prefs::Flush();
        // The reference is emptied before privacyClosed is raised, so a listener may open the
        // screen again.
        std::exchange(consentScreen, nullptr)->Destroy();
        privacyClosed.Raise();
        // True only for the answer that Start is waiting for. When the screen is opened again
        // later, started is already set.
        if (starting && !started) FinishStarting();
    });
    privacyOpened.Raise();
}

bool LocalPublisher::MayKeepRecords() const {
    // Where consent is asked for, only a stored 1 allows records; where it is not, they are kept.
    return !settings.consent || Prefs::GetInt(ConsentKey) == 1;
}

int LocalPublisher::AppOpenCount() const {
    return Prefs::GetInt(AppOpenCountKey);
}

std::string LocalPublisher::LocaleCode() const {
    return Use<Device>().country;
}

void LocalPublisher::ReportConnectivity(bool nowOnline) {
    // Raised only on a change. As online begins as true, a first report of true raises nothing.
    if (std::exchange(online, nowOnline) != nowOnline) connectivityChanged.Raise(online);
}

void LocalPublisher::RegisterDisconnectionWatch(const Tracked& owner, std::function<void()> disconnected,
                                                std::function<void()> reconnected) {
    // There is one watch at a time, and a new one replaces the last.
    connectivityChanged.Clear();
    connectivityChanged.Subscribe(owner, [=](bool nowOnline) { nowOnline ? reconnected() : disconnected(); });
}

void LocalPublisher::ShowToast(std::string_view message) {
    // Takes away a toast that is still fading, so that two never lie on the same spot.
    if (toast) toast->Destroy();
    toast = PublisherScreens::ShowToast(message);
}

}  // namespace Gonflo
