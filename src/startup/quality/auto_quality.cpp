/*
 * Carries the quality level from the publisher's start to the end of the game. `Load` and
 * `Initialize` can come in either order, and the work starts once both the settings and a request
 * for it are there. A first level is then chosen, and the refresh loop and the controllers start;
 * the loop passes frame rates to `TakeReading`, which steps the level. Level changes go through
 * `SetQualityLevel`, which clamps them and tells the subscribers.
 */
#include "startup/quality/auto_quality.h"

#include <fmt/ranges.h>

#include "engine/render/graphics.h"
#include "engine/storage/prefs.h"
#include "engine/storage/resources.h"
#include "framework/quality/low_end_optimizer.h"
#include "publisher/publisher.h"
#include "startup/config/global_variables.h"
#include "startup/quality/quality_controllers.h"
#include "startup/telemetry/qz_analytics.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr const char* PackagedSettings = "tables/auto_quality.json";
constexpr const char* SavedLevelKey = "SavedQualityIndex";
constexpr const char* LaunchCountKey = "AutoqualityLaunchCount";

Json Ranking(int level) {
    return Json::Object({{"DeviceModel", Use<Device>().model}, {"Rank", level}});
}

Json DeviceInfo() {
    const Device& device = Use<Device>();
    return Json::Object({{"cpuRam", device.systemMemoryMb},
                         {"cpuProcessorCount", device.processorCount},
                         {"cpuFrequency", device.processorFrequencyMhz},
                         {"gpuRam", device.graphicsMemoryMb},
                         {"gpuIsMultiThreaded", device.graphicsMultiThreaded},
                         {"gpuShaderLevel", device.shaderLevel}});
}

void Send(std::string name, Json properties) {
    QZAnalytics::TrackCustomEvent(std::move(name), std::move(properties), "custom", AnalyticsProviders::PublisherOnly);
}

void ReportLaunch(int level, const AutoQualityData& data) {
    Json properties = Ranking(level);
    properties.Set("ActiveFeatures", fmt::to_string(fmt::join(data.activeControllers, ", ")));
    properties.Set("AutoQualitySetup", data.ToString());
    // The count serves as a flag: the first launch sends the device's details and sets it to 1,
    // and later ones leave it there.
    if (Prefs::GetInt(LaunchCountKey) > 0) return Send("LaunchRanking", properties);

    properties.Set("DeviceInfo", DeviceInfo());
    Send("FirstLaunchRanking", properties);
    Prefs::SetInt(LaunchCountKey, 1);
}

}  // namespace

AutoQuality::AutoQuality() {
    Publisher::Instance().OnInitFinished(*this, [this] { Load(); });
}

// Defined here, because the header only declares `QualityController`, and destroying the
// `unique_ptr`s needs the whole type.
AutoQuality::~AutoQuality() = default;

AutoQuality& AutoQuality::Instance() {
    return Use<AutoQuality>();
}

void AutoQuality::BuildOptimizer(Object& root) {
    if (!GlobalVariables::Instance().autoQualitySettings.AUTO_QUALITY_ANDROID) return;
    root.Add<LowEndOptimizer>(LowEndOptimizer::AutoQuality{.changed = Instance().qualityChanged,
                                                           .init = [] { Instance().Initialize(); },
                                                           .level = [] { return Instance().QualityLevel(); }});
}

void AutoQuality::Load() {
    const Json* remote = Publisher::Instance().FindRecord(AutoQualityData::RecordName);
    // A remote record replaces the packaged file as a whole: a field it leaves out gets the
    // default of `AutoQualityData`, not the value in the file.
    data = AutoQualityData::FromJson(remote ? *remote : Resources::LoadJson(PackagedSettings));
    state = State::Loaded;
    if (data.autoInit || initializeOnceLoaded) Initialize();
}

void AutoQuality::Initialize() {
    // Remembers a request made while the settings are still loading, for `Load` to carry out. Once
    // running or ended, further calls stop at the next line.
    initializeOnceLoaded = true;
    if (state != State::Loaded) return;
    state = State::Running;

    AssessQuality();
    if (data.refreshQuality && data.refreshSpanMilliseconds > 0) RunRoutine(*this, RefreshLoop());
    // Subscribed after the first level is set, because `ReportLaunch` has already sent that one;
    // this event reports the later steps.
    qualityChanged.Subscribe(*this, [](int level) { Send("RankingChange", Ranking(level)); });
    for (const std::string& name : data.activeControllers)
        if (auto controller = QualityController::Create(name, *this)) controllers.push_back(std::move(controller));
    World::Current().quitting.Subscribe(*this, &AutoQuality::OnQuit);
}

void AutoQuality::AssessQuality() {
    // A saved level goes before a forced one, and a forced one before the device's rank.
    if (data.reuseSavedRank && Prefs::HasKey(SavedLevelKey))
        SetQualityLevel(Prefs::GetInt(SavedLevelKey));
    else
        SetQualityLevel(data.forceQualityIndex < 0 ? data.GetRank(Use<Device>()) : data.forceQualityIndex);
    ReportLaunch(qualityLevel, data);
}

void AutoQuality::SetQualityLevel(int level) {
    level = Clamp(level, 0, int(Graphics::QualityNames().size()) - 1);
    // The new level is stored before the event is raised, so a subscriber that asks for
    // `QualityLevel()` gets it. With three levels, a step up from 2 is clamped back to 2 and
    // raises nothing.
    if (std::exchange(qualityLevel, level) != level) qualityChanged.Raise(level);
}

Routine AutoQuality::RefreshLoop() {
    const float span = float(data.refreshSpanMilliseconds) / 1000;
    for (std::int64_t lastFrameCount = 0; state == State::Running;) {
        // Frames since the last reading over the span in seconds: 120 frames in 2000 ms give 60.
        // The first reading counts from frame zero, but `TakeReading` judges nothing by it alone.
        TakeReading(float(Time::FrameCount() - lastFrameCount) / span);
        lastFrameCount = Time::FrameCount();
        co_await RealSeconds(span);
    }
}

void AutoQuality::TakeReading(float fps) {
    // The lower of two neighbouring readings must be above the threshold, so one spike does not
    // count. With a threshold of 60 and three samples, four readings of 70 are needed: the first
    // is only remembered, and the fourth raises the level.
    const bool high = lastFPS && std::min(fps, *lastFPS) > float(data.fpsUpperThreshold);
    const bool low = !high && lastFPS && std::max(fps, *lastFPS) < float(data.fpsLowerThreshold);
    lastFPS = fps;
    // A reading that is not high ends the run of high ones, and likewise for low, so only unbroken
    // runs move the level.
    highReadings = high ? highReadings + 1 : 0;
    lowReadings = low ? lowReadings + 1 : 0;

    if (high && highReadings >= data.refreshSamples) {
        highReadings = 0;
        IncreaseQuality();
    } else if (low && lowReadings >= data.refreshSamplesLow) {
        lowReadings = 0;
        DecreaseQuality();
    }
}

void AutoQuality::OnQuit() {
    // Ends the refresh loop at its next check, and keeps a late `Initialize` from starting again.
    state = State::Ended;
    qualityChanged.Clear();
    Send("ClosureRanking", Ranking(qualityLevel));
    if (data.reuseSavedRank) Prefs::SetInt(SavedLevelKey, qualityLevel);
}

}  // namespace Gonflo
