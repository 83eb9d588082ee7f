#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Gonflo {

/// Taps whatever a finger could hit, least tapped first, as a restless player would. The first exception in the log
/// stops it. No game code starts it: it is for test drivers.
class UICrawler : public Engine::Component {
public:
    /// Of one tap, in real time.
    float intervalInSeconds = 0.25f;
    /// An object whose path holds one of these, in any case, is never tapped: the console, the privacy settings (which
    /// would take back the consent under test) and the daily gifts.
    std::vector<std::string> excludeNames{"Console", "Privacy", "Daily"};

    Engine::Event<> onTouched;
    Engine::Event<> onException;

    /// Forgets the last crawl.
    void StartCrawl();
    void StopCrawl();
    bool IsCrawling() const { return crawl.IsRunning(); }
    /// The path and id of each object tapped, in order.
    const std::vector<std::string>& GetTouchReport() const { return records; }
    /// Empty unless an exception ended the crawl.
    const std::string& ExceptionLog() const { return exceptionLog; }

private:
    void OnDestroy() override { StopCrawl(); }

    Engine::Routine Crawl();
    Engine::Routine Press(Engine::Ref<Engine::Object> target, Engine::Vec2 point);
    bool IsExcluded(const Engine::Object& candidate) const;

    std::map<std::string, int> buttonVisitCounts;
    std::vector<std::string> records;
    std::string exceptionLog;
    Engine::RoutineHandle crawl;
    Engine::Ref<Engine::Object> fxCanvas;
    Engine::Random random = Engine::Random::Fresh();
};

}  // namespace Gonflo
