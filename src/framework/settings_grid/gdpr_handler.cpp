/*
 * Asks whether the regulation applies and shows or hides the privacy button by the answer.
 */
#include "framework/settings_grid/gdpr_handler.h"

#include "framework/events/game_events.h"
#include "framework/settings_grid/button_gdpr.h"

using namespace Engine;

namespace Gonflo {

void GDPRHandler::TestGDPR() {
    // The button is captured by value and checked on arrival, since the answer may come after it
    // is destroyed.
    requestApplicability([button = buttonGDPR](bool applicable) {
        if (button) button->SetActive(applicable);
        Log::Write(Log::Level::Info, applicable ? "GDPR APPLICABLE" : "GDPR NOT APPLICABLE");
    });
}

void GDPRHandler::Awake() {
    if (!buttonGDPR) {
        const ButtonGDPR* found = object.GetInChildren<ButtonGDPR>(Search::IncludeInactive);
        // Returning here skips the game manager subscription; Start still asks, but the answer is
        // only logged.
        if (!found) return Log::Error("{} has no privacy button under it", object.Path());
        buttonGDPR = found->object;
    }
    Quillmere::Internal::SOEvent::Events().onGameManagerStarted.Listen(*this, &GDPRHandler::OnGameManagerHasStarted);
}

}  // namespace Gonflo
