/*
 * Runs a loop that looks for controls within reach, picks one of the least visited, and presses it
 * with a visible mark. StartCrawl clears the results of the last run and starts the loop; each
 * finished press then adds to the visit counts that steer the next choice. A log entry at
 * exception level ends the run through StopCrawl, which also takes down the marks' canvas and the
 * log subscription.
 */
#include "frontend/debug/ui_crawler.h"

#include "engine/text/casing.h"
#include "engine/tween/tweens.h"
#include "engine/ui/pointer/ui_pointer.h"
#include "engine/ui/ui_survey.h"
#include "engine/ui/ui_tweens.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float PressSeconds = 0.15f;
constexpr int MarkCanvasOrder = 32767;
constexpr float MarkSize = 150;
constexpr float MarkStartScale = 0.4f;
constexpr float MarkSeconds = 0.2f;

// The id keeps apart objects that share a path, so each has a visit count of its own.
std::string PathOf(const Object& object) {
    return fmt::format("{} {}", object.Path(), object.InstanceId());
}

void ShowTouchMark(Object& canvas, Vec2 point) {
    Box& mark = *Kit::Panel(canvas, "UICrawlerTouchPrefab", Vec2(MarkSize), Color::White.WithAlpha(0.7f), Box::Round);
    mark.transform.SetPosition2D(point);
    mark.transform.SetLocalScale(MarkStartScale);
    // The mark grows for 0.2 seconds and fades for another 0.2, so it outlasts the press of 0.15
    // seconds.
    Tweens::Sequence(mark)
        .Append(Tweens::Scale(mark.transform, 1, MarkSeconds).SetEase(Ease::OutSine))
        .Append(Tweens::Fade(mark, 0, MarkSeconds).SetEase(Ease::InSine))
        .Unscaled()
        .OnStop(mark, [&mark] { mark.object.Destroy(); });
}

}  // namespace

void UICrawler::StartCrawl() {
    // Without this, a second start would leave the first loop and its canvas running beside the
    // new ones.
    StopCrawl();
    fxCanvas = Instantiate("UICrawlerCanvas", nullptr,
                           [](Object& root) { return &Kit::Canvas(root, MarkCanvasOrder).Root(); });
    fxCanvas->MakePersistent();
    buttonVisitCounts.clear();
    records.clear();
    exceptionLog.clear();
    crawl = StartRoutine(Crawl());
    Log::Written().Subscribe(*this, [this](const Log::Entry& entry) {
        if (entry.level != Log::Level::Exception) return;
        // Stored before the event is raised, so that a listener can already read it from
        // ExceptionLog.
        exceptionLog = entry.message;
        StopCrawl();
        onException.Raise();
    });
}

void UICrawler::StopCrawl() {
    std::exchange(crawl, {}).Stop();
    if (fxCanvas) fxCanvas->Destroy();
    Log::Written().Unsubscribe(*this);
}

Routine UICrawler::Crawl() {
    for (;;) {
        // The press takes up the rest of the interval: by default 0.1 seconds here and 0.15 in
        // Press. Waiting at the top also spaces out the rounds that find nothing to tap.
        co_await RealSeconds(intervalInSeconds - PressSeconds);
        std::vector<UiSurvey::Target> candidates = UiSurvey::ReachableControls();
        std::erase_if(candidates, [this](const UiSurvey::Target& target) { return IsExcluded(*target.object); });
        if (candidates.empty()) continue;
        // The minimum below is the first of equals, so shuffling makes the choice among equally
        // visited controls random. A path not seen before counts as 0.
        random.Shuffle(candidates);
        const auto target = std::ranges::min(candidates, {}, [this](const UiSurvey::Target& candidate) {
            return buttonVisitCounts[PathOf(*candidate.object)];
        });
        co_await Press(target.object, target.point);
    }
}

Routine UICrawler::Press(Ref<Object> target, Vec2 point) {
    // Taken before the wait, during which the target may be destroyed.
    const std::string path = PathOf(*target);
    ShowTouchMark(*fxCanvas, point);
    UiPointer::SendDown(*target);
    co_await RealSeconds(PressSeconds);
    // A target hidden during the press gets no click, but still gets its release. The visit counts
    // either way.
    if (target && target->ActiveInTree()) UiPointer::SendClick(*target);
    if (target) UiPointer::SendUp(*target);

    ++buttonVisitCounts[path];
    records.push_back(path);
    onTouched.Raise();
}

bool UICrawler::IsExcluded(const Object& candidate) const {
    const std::string path = ToLowerCase(candidate.Path());
    return std::ranges::any_of(excludeNames,
                               [&](const std::string& name) { return path.find(ToLowerCase(name)) != path.npos; });
}

}  // namespace Gonflo
