#pragma once

#include "framework/injection/injectable.h"
#include "framework/ui/ui_screen.h"

namespace Gonflo {

class EarnedCounter;
class SkinProgressionPopup;
class SkipItComponent;

/// The choices after a win, laid over the leaderboard: five times the coins for a video, or straight on. Both lead to
/// the progress of the next shape, and then the screen closes.
class LevelWinScreen : public Framework::UIScreen<>, public Framework::Injectable {
public:
    static constexpr int ClaimMultiplier = 5;

    static LevelWinScreen& Build(Engine::Object& root);

    /// The stars of a timed level: those up to `index`, from 0, come in one by one.
    void ShowStars(int index);

    void Inject(Framework::Injector& in) override;

private:
    void OnCreated() override;
    void OnOpening() override;
    /// Lifts the foot of the screen clear of a banner that tall, as the level keeps clear of it.
    void KeepClearOfBanner(float height);
    Engine::Routine PlayStars();
    void OnNextButtonClicked();
    void Claim5xReward();
    void OpenSkinProgressPopup();
    static void LeaveMiniGame();

    Framework::UIFrame* uiFrame = nullptr;
    Framework::SignalHub* signalHub = nullptr;
    /// The coins earned and the buttons under them.
    Engine::Ref<Engine::Object> foot;
    Engine::Ref<EarnedCounter> earned;
    Engine::Ref<Engine::Object> buttons;
    Engine::Ref<SkipItComponent> claim5Button;
    Engine::Ref<Engine::Object> nextButton;
    Engine::Ref<SkinProgressionPopup> skinProgressionPopup;
    Engine::Ref<Engine::Object> starsContainer;
    std::vector<Engine::Ref<Engine::Object>> starsList;
};

}  // namespace Gonflo
