#pragma once

#include <functional>
#include <string>

#include "engine/platform/platform.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/pointer/pointer_handler.h"

namespace Gonflo {

/// Opens the `<link>` under a click on the label of its object: the web address that it names, or what `open` does
/// with that name where it is set.
class HyperLinkOpener : public Engine::PointerHandler {
public:
    std::function<void(const std::string&)> open;

    void OnPointerClick(const Engine::Pointer& pointer) override {
        const auto url = object.Require<Engine::Label>().LinkAt(pointer.position);
        if (!url) return;
        if (open)
            open(*url);
        else
            Engine::Platform::OpenUrl(*url);
    }
};

}  // namespace Gonflo
