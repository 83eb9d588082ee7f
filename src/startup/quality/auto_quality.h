#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/time/routine.h"
#include "startup/quality/auto_quality_data.h"

namespace Gonflo {

class QualityController;

/// Chooses the graphics quality for the device, then steps it up or down with the frame rate. Its settings are the
/// cohort's, or else those of content/tables/auto_quality.json, and load once the publisher has started.
class AutoQuality : public Engine::Tracked {
public:
    Engine::Event<int> qualityChanged;

    AutoQuality();
    ~AutoQuality() override;
    static AutoQuality& Instance();
    /// Adds the optimiser that starts all this, unless the cohort has it switched off.
    static void BuildOptimizer(Engine::Object& root);

    /// Ranks the device and starts the controllers, now or as soon as the settings have loaded. Acts once.
    void Initialize();
    const AutoQualityData& Data() const { return data; }
    /// An index of `Graphics::QualityNames`.
    int QualityLevel() const { return qualityLevel; }
    /// The running controller of that kind, or null.
    template <class T>
    T* Controller() const {
        for (const auto& controller : controllers)
            if (T* match = dynamic_cast<T*>(controller.get())) return match;
        return nullptr;
    }
    void IncreaseQuality() { SetQualityLevel(qualityLevel + 1); }
    void DecreaseQuality() { SetQualityLevel(qualityLevel - 1); }

private:
    enum class State { Loading, Loaded, Running, Ended };

    void Load();
    void AssessQuality();
    void SetQualityLevel(int level);
    Engine::Routine RefreshLoop();
    void TakeReading(float fps);
    void OnQuit();

    State state = State::Loading;
    bool initializeOnceLoaded = false;
    AutoQualityData data;
    std::vector<std::unique_ptr<QualityController>> controllers;
    int qualityLevel = 0;
    std::optional<float> lastFPS;
    int highReadings = 0;
    int lowReadings = 0;
};

}  // namespace Gonflo
