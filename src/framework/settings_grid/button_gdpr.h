/*
 * A grid button that passes its clicks to the callback given at construction.
 */
#pragma once

#include <functional>

#include "framework/settings_grid/grid_top_left_element.h"

namespace Gonflo {

/// Opens the publisher's privacy settings.
class ButtonGDPR : public GridTopLeftElement {
public:
    explicit ButtonGDPR(std::function<void()> showPrivacySettings)
        : showPrivacySettings(std::move(showPrivacySettings)) {}

    // The callback must not be empty, or the call throws std::bad_function_call.
    void OnClicked() { showPrivacySettings(); }

private:
    std::function<void()> showPrivacySettings;
};

}  // namespace Gonflo
