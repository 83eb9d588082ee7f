/*
 * Makes the controllers that carry the automatic quality level into the engine. Create picks a
 * class by name, subscribes it to level changes, applies the present level and then lets it finish
 * its own setup. From there each change of level reaches the controller through the event.
 */
#include "startup/quality/quality_controllers.h"

#include "engine/platform/screen.h"
#include "engine/render/graphics.h"

using namespace Engine;

namespace Gonflo {
namespace {

class QualitySettingsController : public QualityController {
    void OnQualityLevelChange(int level) override { Use<Graphics>().SetQualityLevel(level); }
};

/// Draws at a share of the screen's full resolution.
class ResolutionScaleController : public ValueQualityController<float> {
public:
    using ValueQualityController::ValueQualityController;

private:
    static constexpr float SmallestScale = 0.5f;

    // A value of 0, which each level gets when the settings leave the controller out, still draws
    // at 0.5, and 1.4 draws at 1.
    void OnQualityChange(float value) override { Screen::SetRenderScale(Clamp(value, SmallestScale, 1)); }
};

/// Zero for every level when the settings do not mention the controller.
std::vector<float> ValuesPerLevel(const std::string& name, const AutoQualityData& data) {
    const auto found = data.controllersData.find(name);
    return found != data.controllersData.end() ? found->second : std::vector<float>(Graphics::QualityNames().size());
}

}  // namespace

std::unique_ptr<QualityController> QualityController::Create(const std::string& name, AutoQuality& quality) {
    std::unique_ptr<QualityController> controller;
    if (name == AutoQualityData::SettingsControllerName)
        controller = std::make_unique<QualitySettingsController>();
    else if (name == AutoQualityData::ResolutionControllerName)
        controller = std::make_unique<ResolutionScaleController>(ValuesPerLevel(name, quality.Data()));
    else if (name == AutoQualityData::CameraControllerName)
        controller = std::make_unique<CameraController>(ValuesPerLevel(name, quality.Data()));
    else
        return nullptr;

    // OnCreated comes last: a component controller gathers its components there and applies the
    // level again. Until then its list is empty, so the direct call before it touches nothing.
    quality.qualityChanged.Subscribe(*controller, &QualityController::OnQualityLevelChange);
    controller->OnQualityLevelChange(quality.QualityLevel());
    controller->OnCreated(quality);
    return controller;
}

}  // namespace Gonflo
