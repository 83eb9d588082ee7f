#pragma once

#include "framework/ui/ui_screen.h"

namespace Engine {
class Label;
}
namespace Theme {
class ChunkyButton;
}

namespace Gonflo {

/// Pays the offline earnings as they are or, where the cohort allows, three times over for a video.
class OfflineEarningsView : public Framework::UIScreen<> {
public:
    static OfflineEarningsView& Build(Engine::Object& root);

private:
    void OnOpening() override;
    /// The time away goes on while the popup waits, and what it shows is what a claim pays.
    void Update() override;
    void ShowQuantity();
    void OnRVClicked();
    void Claim(int multiplier);

    Engine::Ref<Engine::Label> quantity;
    int shown = -1;
    bool claimed = false;
};

/// The map's entry, which counts down to the next collection. It shows once the upgrade has been bought.
class OfflineEarningsButton : public Engine::Component {
public:
    static OfflineEarningsButton& Build(Engine::Object& slot);

private:
    Engine::Routine KeepUpToDate();
    void Refresh();

    Engine::Ref<Theme::ChunkyButton> button;
};

}  // namespace Gonflo
