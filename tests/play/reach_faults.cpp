#include "play/reach_faults.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Testing {
namespace {

constexpr float PhoneWidth = 360;
/// A screen wider than this, against its height, is no phone's: it is at least as tall as a phone 360 dp wide.
constexpr float WidestPhone = 9.f / 16;
constexpr float SmallestTouch = 44;
constexpr float SmallestText = 10;
/// The driver rounds a box to whole pixels.
constexpr float RoundingPixels = 1;

}  // namespace

std::vector<std::string> ReachFaults(const Engine::Json& layout, std::string_view size) {
    const float width = std::stof(std::string(size.substr(0, size.find('x'))));
    const float height = std::stof(std::string(size.substr(size.find('x') + 1)));
    const float perDp = std::min(width, height * WidestPhone) / PhoneWidth;
    std::vector<std::string> faults;
    for (const Engine::Json& box : layout["boxes"].Items()) {
        const std::string kind = box["kind"].As<std::string>();
        const std::string what = box["what"].As<std::string>();
        const std::string_view where = box["scene"].As<bool>() ? " in the scene" : "";
        if (kind == "button") {
            const float side = std::min(box["width"].As<float>(), box["height"].As<float>());
            if (side + RoundingPixels < SmallestTouch * perDp)
                faults.push_back(fmt::format("button {} takes touches over only {:.0f} dp", what, side / perDp));
        } else if (kind == "text") {
            const float em = box["size"].As<float>();
            // A number whose size goes by its balloon's is held to that rule alone, where it gives less.
            const float smallest = box.Has("ruledSize") ? std::min(SmallestText * perDp, box["ruledSize"].As<float>())
                                                        : SmallestText * perDp;
            if (em + RoundingPixels < smallest)
                faults.push_back(fmt::format("\"{}\"{} is only {:.0f} dp tall", what, where, em / perDp));
        }
    }
    return faults;
}

std::vector<std::string> LayoutAndReachFaults(const Engine::Json& layout, std::string_view size) {
    std::vector<std::string> faults = layout["faults"].As<std::vector<std::string>>();
    std::ranges::move(ReachFaults(layout, size), std::back_inserter(faults));
    return faults;
}

}  // namespace Testing
