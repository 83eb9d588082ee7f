#pragma once

#include "framework/ui/ui_screen.h"

namespace Gonflo {

/// What the game is, with its terms of use and its privacy policy, opened from the settings.
class AboutPopup : public Framework::UIScreen<> {
public:
    static constexpr const char* PrivacyPolicyUrl = "https://gonflo.example/privacy";
    static constexpr const char* TermsUrl = "https://gonflo.example/terms";

    static AboutPopup& Build(Engine::Object& root);
};

}  // namespace Gonflo
