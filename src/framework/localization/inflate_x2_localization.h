#pragma once

#include "engine/ui/graphics/label.h"
#include "framework/localization/qz_localization_manager.h"

namespace Gonflo {

/// Writes the name of the double-speed booster into a label.
class InflateX2Localization : public Engine::Component {
public:
    Engine::Ref<Engine::Label> label;

private:
    void Start() override { label->SetText(Translate("INFLATE SPEED") + " X2"); }
};

}  // namespace Gonflo
