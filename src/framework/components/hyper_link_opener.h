#pragma once

#include "engine/platform/platform.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/pointer/pointer_handler.h"

namespace Gonflo {

/// Opens the `<link>` under a click on the label of its object.
class HyperLinkOpener : public Engine::PointerHandler {
public:
    void OnPointerClick(const Engine::Pointer& pointer) override {
        if (const auto url = object.Require<Engine::Label>().LinkAt(pointer.position)) Engine::Platform::OpenUrl(*url);
    }
};

}  // namespace Gonflo
