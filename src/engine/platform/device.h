#pragma once

#include <string>

namespace Engine {

/// What the game runs on. Reach it with `Use<Device>()`. Until `Probe` is called it describes one fixed, middling
/// device, so that a test or a driven run is the same on every machine. A number that is not known is 0.
struct Device {
    std::string model = "Reference device";
    std::string operatingSystem = "Linux";
    int systemMemoryMb = 4096;
    int processorCount = 8;
    int processorFrequencyMhz = 2400;
    int graphicsMemoryMb = 1024;
    bool graphicsMultiThreaded = true;
    /// The shader model times ten: 35 is OpenGL ES 3.0.
    int shaderLevel = 35;
    /// The system's language and country as ISO codes; the country may be empty.
    std::string language = "en";
    std::string country = "US";

    /// Asks the real machine.
    void Probe();
};

}  // namespace Engine
