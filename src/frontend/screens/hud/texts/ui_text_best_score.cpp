/*
 * Shows the best score in a pill that follows the game's events: with the stored best, if above
 * zero, when the manager starts, then on and off with play, and after a level only if that level
 * was failed.
 */
#include "frontend/screens/hud/texts/ui_text_best_score.h"

#include "framework/events/game_events.h"
#include "frontend/screens/menu_manager_settings.h"
#include "gameplay/flow/score/scores.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {

UITextBestScore& UITextBestScore::Build(Object& root) {
    auto& best = root.Add<UITextBestScore>();
    auto pill = Kit::Pill(root, "Container", "icons/crown").Fill();
    best.container = pill.Root();
    best.textBestScore = pill->label;

    Framework::GameEvents& events = Framework::Events();
    events.onGameManagerStarted.Listen(best, &UITextBestScore::OnGameManagerStarted);
    events.gameHasStartedEvent.Listen(best, [&best](bool isStarted) { best.container->SetActive(isStarted); });
    events.levelCompletedEvent.Listen(best, &UITextBestScore::OnLevelCompleted);
    return best;
}

void UITextBestScore::Awake() {
    if (!MenuManagerSettings::Instance().displayTextScore) object.Destroy();
}

void UITextBestScore::OnGameManagerStarted() {
    container->SetActive(BestScore::Get() > 0);
    textBestScore->SetText(std::to_string(BestScore::Get()));
}

void UITextBestScore::OnLevelCompleted(int, bool isSuccess, int score) {
    container->SetActive(!isSuccess);
    // The larger of the two is right whether or not this score has been stored yet: 120 stored and
    // 150 just made give 150.
    textBestScore->SetText(std::to_string(std::max(BestScore::Get(), score)));
}

}  // namespace Gonflo
