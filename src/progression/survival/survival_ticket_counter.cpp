/*
 * Shows the number of survival tickets in a pill beside a green plus button, and rewrites the
 * pill's text whenever the booster raises its count change.
 */
#include "progression/survival/survival_ticket_counter.h"

#include "economy/boosters/boosters.h"
#include "progression/survival/survival_view.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {

SurvivalTicketCounter& SurvivalTicketCounter::Build(Object& root, SurvivalView& view) {
    auto& counter = root.Add<SurvivalTicketCounter>();
    counter.ticketCounter = Kit::Pill(root, "Count", Boosters::Instance().survivalTicket.icon.Name());
    Kit::IconButton(root, "Tickets", "glyphs/plus", Theme::Tone::Green)
        .Size(88, 94)
        .At(Anchor::Center, 126, 0)
        .OnClick(view, &SurvivalView::DisplayTicketPopup);
    return counter;
}

void SurvivalTicketCounter::Awake() {
    // Subscribing sets no text by itself, so the direct call after it fills in the count that the
    // player starts with.
    Boosters::Instance().survivalTicket.onCountChanged.Subscribe(*this, &SurvivalTicketCounter::RefreshCounter);
    RefreshCounter();
}

void SurvivalTicketCounter::RefreshCounter() {
    ticketCounter->SetText(std::to_string(Boosters::Instance().survivalTicket.Count()));
}

}  // namespace Gonflo
