#pragma once

#include "framework/ui/ui_screen.h"

namespace Gonflo {

/// Tells a player who asked for a rewarded video that none is ready.
class RvNotAvailablePopup : public Framework::UIScreen<> {
public:
    static RvNotAvailablePopup& Build(Engine::Object& root);
};

}  // namespace Gonflo
