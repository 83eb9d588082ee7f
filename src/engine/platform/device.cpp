#include "engine/platform/device.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/storage/files.h"

namespace Engine {
namespace {

/// The system does not tell how much memory the graphics may use; shared memory is about this part of the whole.
constexpr int SystemMemoryPerGraphicsMemory = 4;

std::string FirstLineOf(const char* path) {
    const std::string text = Files::Read(path).value_or("");
    return text.substr(0, text.find('\n'));
}

/// A virtual machine has no frequency scaling, and tells only its present speed.
int ProcessorFrequencyMhz() {
    const int highest = std::atoi(FirstLineOf("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq").c_str()) / 1000;
    if (highest > 0) return highest;
    const std::string info = Files::Read("/proc/cpuinfo").value_or("");
    const std::size_t colon = info.find(':', info.find("cpu MHz"));
    return colon == info.npos ? 0 : std::atoi(info.c_str() + colon + 1);
}

}  // namespace

void Device::Probe() {
    model = FirstLineOf("/sys/devices/virtual/dmi/id/product_name");
    if (model.empty()) model = "PC";
    operatingSystem = SDL_GetPlatform();
    systemMemoryMb = SDL_GetSystemRAM();
    processorCount = SDL_GetCPUCount();
    processorFrequencyMhz = ProcessorFrequencyMhz();
    graphicsMemoryMb = systemMemoryMb / SystemMemoryPerGraphicsMemory;

    SDL_Locale* preferred = SDL_GetPreferredLocales();
    // The "C" locale names no language.
    if (preferred && preferred->language && SDL_strlen(preferred->language) > 1) {
        language = preferred->language;
        country = preferred->country ? preferred->country : "";
    }
    SDL_free(preferred);
}

}  // namespace Engine
