#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/platform/device.h"

namespace Gonflo {

/// Shader models, times ten.
enum class ShaderLevel {
    Model2_0 = 20,
    DX9 = 25,
    Model3_0 = 30,
    OpenGLES3 = 35,
    DX10 = 40,
    Metal = 45,
    OpenGL4_1 = 46,
    DX11 = 50,
};

/// Memory is in megabytes, and the frequency in megahertz.
struct CPUThreshold {
    int ram = 0;
    int processorCount = 0;
    int frequency = 0;

    bool IsValid(const Engine::Device& device) const;
};

struct GPUThreshold {
    int ram = 0;
    /// The device must be the same, not at least as good.
    bool isMultiThreaded = false;
    ShaderLevel shaderLevel = ShaderLevel::Model2_0;

    bool IsValid(const Engine::Device& device) const;
};

/// How the graphics quality is chosen and adjusted. The field names are the remote format.
struct AutoQualityData {
    static constexpr const char* RecordName = "AutoQualityData";
    static constexpr const char* SettingsControllerName = "Zendral.Analysis.Optimization.QualitySettingsController";
    static constexpr const char* ResolutionControllerName = "Zendral.Analysis.Optimization.ResolutionScaleController";
    static constexpr const char* CameraControllerName = "Zendral.Analysis.Optimization.CameraController";

    /// Starts as soon as this has loaded.
    bool autoInit = true;
    /// Negative ranks the device.
    int forceQualityIndex = -1;
    /// Saves the level at quit, and starts from there the next time.
    bool reuseSavedRank = true;
    /// What each quality level asks of the device.
    std::vector<CPUThreshold> cpuThresholds = {{1200, 2, 1400}, {2500, 4, 1700}, {4000, 8, 1900}};
    std::vector<GPUThreshold> gpuThresholds = {
        {1200, false, ShaderLevel::DX10}, {2500, true, ShaderLevel::Metal}, {4000, true, ShaderLevel::DX11}};
    /// Follows the frame rate.
    bool refreshQuality = true;
    int refreshSpanMilliseconds = 2000;
    /// How many high, or low, readings in a row after the first move the level.
    int refreshSamples = 3;
    int refreshSamplesLow = 2;
    int fpsLowerThreshold = 15;
    int fpsUpperThreshold = 60;
    std::vector<std::string> activeControllers = {SettingsControllerName};
    /// By a controller's name, its value for each quality level.
    std::map<std::string, std::vector<float>> controllersData;

    /// What does not fit is warned of, and keeps its default.
    static AutoQualityData FromJson(const Engine::Json& values);

    /// The highest tier that the device meets, or the middle one for a device that does not tell.
    int GetRank(const Engine::Device& device) const;
    /// As analytics report it.
    std::string ToString() const;

private:
    int TierCount() const;
};

}  // namespace Gonflo
