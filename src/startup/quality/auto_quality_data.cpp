/*
 * Reads quality settings from JSON, ranks a device by them and writes them out as text. `FromJson`
 * starts from the defaults and gives each member to `ReadField`, which finds the field by name and
 * lets its type select a `Read`. Each `Read` assigns its field last and errors are caught member
 * by member, so a bad value costs only its own field. Ranking and text both go by `TierCount`, for
 * which a tier exists only when both threshold lists have it.
 */
#include "startup/quality/auto_quality_data.h"

#include "engine/render/graphics.h"

using namespace Engine;

namespace Gonflo {
namespace {

// Used in both directions, to read a level by name and to write it out.
constexpr std::pair<ShaderLevel, std::string_view> ShaderLevelNames[] = {
    {ShaderLevel::Model2_0, "Model2_0"},   {ShaderLevel::DX9, "DX9"},   {ShaderLevel::Model3_0, "Model3_0"},
    {ShaderLevel::OpenGLES3, "OpenGLES3"}, {ShaderLevel::DX10, "DX10"}, {ShaderLevel::Metal, "Metal"},
    {ShaderLevel::OpenGL4_1, "OpenGL4_1"}, {ShaderLevel::DX11, "DX11"},
};

std::string NameOf(ShaderLevel level) {
    for (const auto& [known, name] : ShaderLevelNames)
        if (known == level) return std::string(name);
    // A level that was given as a number may have no name: 47 is written as "47".
    return std::to_string(int(level));
}

const char* NameOf(bool flag) {
    return flag ? "True" : "False";
}

// Takes the plain values and the list of controller names. The overloads below are not templates,
// so they are preferred for the types that they name.
template <class T>
void Read(const Json& value, T& field) {
    field = value.As<T>();
}

/// By name or by number.
void Read(const Json& value, ShaderLevel& field) {
    for (const auto& [level, name] : ShaderLevelNames) {
        if (value != Json(name)) continue;
        field = level;
        return;
    }
    // The number need not be a listed level: 33 is accepted, and ranks between Model3_0 and
    // OpenGLES3.
    field = ShaderLevel(value.As<int>());
}

void Read(const Json& value, std::vector<CPUThreshold>& field) {
    // Built aside, so that an exception at a later tier leaves the default list whole instead of
    // half replaced.
    std::vector<CPUThreshold> tiers;
    for (const Json& tier : value.Items()) {
        tier.AllowOnly({"ram", "processorCount", "frequency"});
        // A key left out reads as 0, which asks nothing of the device.
        tiers.push_back({tier.Get("ram", 0), tier.Get("processorCount", 0), tier.Get("frequency", 0)});
    }
    field = tiers;
}

void Read(const Json& value, std::vector<GPUThreshold>& field) {
    std::vector<GPUThreshold> tiers;
    for (const Json& tier : value.Items()) {
        tier.AllowOnly({"ram", "isMultiThreaded", "shaderLevel"});
        // Without a `shaderLevel` the tier keeps Model2_0 from the struct. A missing
        // `isMultiThreaded` reads as false, and `IsValid` then accepts only devices that report
        // false.
        tiers.push_back({tier.Get("ram", 0), tier.Get("isMultiThreaded", false)});
        if (const Json* level = tier.Find("shaderLevel")) Read(*level, tiers.back().shaderLevel);
    }
    field = tiers;
}

void Read(const Json& value, std::map<std::string, std::vector<float>>& field) {
    std::map<std::string, std::vector<float>> table;
    for (const auto& [controller, values] : value.Members()) table[controller] = values.As<std::vector<float>>();
    field = table;
}

/// False when there is no such field.
bool ReadField(std::string_view name, const Json& value, AutoQualityData& data) {
    const auto read = [&](std::string_view fieldName, auto& field) {
        if (name == fieldName) Read(value, field);
        return name == fieldName;
    };
    // The chain stops at the first name that matches. A new setting needs an entry here, or it is
    // warned of as unknown and keeps its default.
    return read("autoInit", data.autoInit) || read("forceQualityIndex", data.forceQualityIndex) ||
           read("reuseSavedRank", data.reuseSavedRank) || read("cpuThresholds", data.cpuThresholds) ||
           read("gpuThresholds", data.gpuThresholds) || read("refreshQuality", data.refreshQuality) ||
           read("refreshSpanMilliseconds", data.refreshSpanMilliseconds) ||
           read("refreshSamples", data.refreshSamples) || read("refreshSamplesLow", data.refreshSamplesLow) ||
           read("fpsLowerThreshold", data.fpsLowerThreshold) || read("fpsUpperThreshold", data.fpsUpperThreshold) ||
           read("activeControllers", data.activeControllers) || read("controllersData", data.controllersData);
}

}  // namespace

bool CPUThreshold::IsValid(const Device& device) const {
    return device.systemMemoryMb >= ram && device.processorCount >= processorCount &&
           device.processorFrequencyMhz >= frequency;
}

bool GPUThreshold::IsValid(const Device& device) const {
    return device.graphicsMemoryMb >= ram && device.graphicsMultiThreaded == isMultiThreaded &&
           device.shaderLevel >= int(shaderLevel);
}

AutoQualityData AutoQualityData::FromJson(const Json& values) {
    AutoQualityData data;
    if (!values.IsObject()) {
        Log::Warning("Configuration: {} is not an object and keeps its defaults", RecordName);
        return data;
    }
    for (const auto& [name, value] : values.Members()) {
        try {
            if (!ReadField(name, value, data)) Log::Warning("Configuration: unknown field {}.{}", RecordName, name);
        } catch (const JsonError&) {
            Log::Warning("Configuration: {}.{} has a value of the wrong type and keeps its default", RecordName, name);
        }
    }
    return data;
}

int AutoQualityData::TierCount() const {
    // Three CPU tiers and two GPU tiers make two, so an index below this count is valid in both
    // lists.
    return int(std::min(cpuThresholds.size(), gpuThresholds.size()));
}

int AutoQualityData::GetRank(const Device& device) const {
    // Kept at 0 when there are no tiers, where the count less one would be -1.
    const int topTier = std::max(TierCount() - 1, 0);
    // One figure below 1 is enough to treat the device as unknown. Three tiers then give 2 / 2 =
    // 1, and four give 3 / 2 = 1, rounded down.
    if (std::min({device.systemMemoryMb, device.processorCount, device.processorFrequencyMhz, device.graphicsMemoryMb,
                  device.shaderLevel}) < 1)
        return topTier / 2;
    // Goes from the top down, so the first match is the highest. Tier 0 is not tested: it is the
    // result when nothing above it fits. By the defaults, a multi-threaded device with 3000 MB of
    // each memory, 8 processors, 2000 MHz and shader level 50 misses tier 2 on memory and gets 1.
    for (int tier = topTier; tier > 0; --tier)
        if (cpuThresholds[tier].IsValid(device) && gpuThresholds[tier].IsValid(device)) return tier;
    return 0;
}

std::string AutoQualityData::ToString() const {
    std::string text = fmt::format("autoInit: {}\n forceQualityIndex: {}\n reuseSavedRank: {}\n", NameOf(autoInit),
                                   forceQualityIndex, NameOf(reuseSavedRank));
    const auto levelNames = Graphics::QualityNames();
    // Bounded by the level names as well, because each tier is headed by the name at its own
    // index.
    for (int tier = 0; tier < std::min(TierCount() - 1, int(levelNames.size())); ++tier) {
        const CPUThreshold& cpu = cpuThresholds[tier];
        const GPUThreshold& gpu = gpuThresholds[tier];
        text += fmt::format("{} \n", levelNames[tier]);
        text += fmt::format("CPU - RAM {} freq {} Core count {} \n", cpu.ram, cpu.frequency, cpu.processorCount);
        text += fmt::format("GPU - RAM {} shader lvl {} Multi-thread {} \n", gpu.ram, NameOf(gpu.shaderLevel),
                            NameOf(gpu.isMultiThreaded));
    }
    text += fmt::format("refreshQuality: {}\n refreshSamples: {}\n refreshSpan: {} Lower FPS: {}\n Upper FPS: {}\n",
                        NameOf(refreshQuality), refreshSamples, refreshSpanMilliseconds, fpsLowerThreshold,
                        fpsUpperThreshold);
    text += "Active controllers: \n";
    for (const std::string& controller : activeControllers) text += controller + "\n";
    return text;
}

}  // namespace Gonflo
