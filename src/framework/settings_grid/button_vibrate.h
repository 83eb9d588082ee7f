#pragma once

#include "framework/forward.h"
#include "framework/settings_grid/grid_top_left_element.h"
#include "framework/utility/saved_values.h"

namespace Gonflo {

/// The vibration switch. Haptics follow the saved choice from the time one of these wakes; a new player's is off.
class ButtonVibrate : public GridTopLeftElement {
public:
    static constexpr Framework::GlobalSavedBool VibrationEnabled{"VibrationEnabled", false};

    /// Shown while vibration is on.
    Engine::Ref<Engine::Object> vibrateLeft;
    Engine::Ref<Engine::Object> vibrateRight;
    /// Removed on a device that cannot vibrate.
    Engine::Ref<Engine::Object> parent;

    void OnClicked();
    void SetVisibility();

private:
    void Awake() override;
    void Start() override;
};

}  // namespace Gonflo
