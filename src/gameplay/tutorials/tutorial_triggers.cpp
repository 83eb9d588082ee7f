/*
 * Turns a room's tip entries into trigger components, and defines how some of these begin and end.
 * BuildTip picks the type by the entry's `until`, adds it to the piece and fills in its fields.
 * Activate then watches for the event that ends the lesson, and HideTutorialPopup ends it. The
 * booster tip instead hands its lesson to the booster's own button.
 */
#include "gameplay/tutorials/tutorial_triggers.h"

#include "economy/boosters/booster_button.h"
#include "economy/boosters/boosters.h"
#include "engine/storage/prefs.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/flow/moves/skip_rv_padlock.h"
#include "gameplay/rooms/piece_kinds.h"

using namespace Engine;

namespace Gonflo {
namespace {

// Gives the trigger types one function signature, so that BuildTip can hold the chosen one in a
// single pointer.
template <class Trigger>
GameplayTutorialTrigger& AddTrigger(Object& piece) {
    return piece.Add<Trigger>();
}

}  // namespace

void InflateGameplayTutorialTrigger::Activate() {
    // With a value of 5, a balloon of 4 leaves the lesson open and one of 5 ends it.
    signalHub->Get<BalloonCreated>().AddListener(this, [this](const Balloon* balloon) {
        if (balloon->balloonValue >= balloonValueToCompleteTutor) HideTutorialPopup();
    });
}

// While the room teaches the button, the moves counter leaves it alone.
void HammerRVTutorialTrigger::Activate() {
    if (SkipRvPadlock* offer = SkipRvPadlock::Instance()) {
        offer->Show();
        // Asked after Show, since the offer counts as taught only if it did come up.
        offer->SetTaught(offer->IsShown());
    }
    StartRoutine(AwaitButtonGone());
}

Routine HammerRVTutorialTrigger::AwaitButtonGone() {
    // The local lives in the routine's frame, so the lambda may refer to it across frames. With no
    // offer or an inactive button, the first check already ends the lesson.
    const Ref<SkipRvPadlock> offer = SkipRvPadlock::Instance();
    co_await Until([&offer] { return !offer || !offer->Button().ActiveSelf(); });
    HideTutorialPopup();
}

void HammerRVTutorialTrigger::HideTutorialPopup() {
    // Hiding a tip that was not activated records nothing and leaves the offer as it is.
    if (isActivated) {
        Prefs::SetInt(SkipRvPadlock::TutorialShownKey, 1);
        if (SkipRvPadlock* offer = SkipRvPadlock::Instance()) {
            offer->SetTaught(false);
            offer->Hide();
        }
    }
    GameplayTutorialTrigger::HideTutorialPopup();
}

void BoosterTutorialTrigger::Activate() {
    // The start of play, which may be this very moment, first shows the row.
    CallAfter(*this, 0, [this] {
        // Inactive buttons are searched too. The match is by address, so boosterToActivate must be
        // the very config that the button holds.
        for (BoosterButton* button : FindAllInScene<BoosterButton>(Search::IncludeInactive))
            if (&button->Config() == boosterToActivate) button->StartNewTutorial();
    });
}

void Pieces::BuildBoosterTip(Object& piece, const Json& entry) {
    AllowFields(entry, {"booster"});
    Boosters& boosters = Boosters::Instance();
    piece.Add<BoosterTutorialTrigger>().boosterToActivate = entry["booster"].OneOf<GenericBoosterConfig*>(
        {{"FREEZE", &boosters.freeze}, {"STEEL", &boosters.steel}, {"SHRINK", &boosters.shrink}});
}

void Pieces::BuildTip(Object& piece, const Json& entry) {
    AllowFields(entry, {"text", "until", "value", "y", "explains"});
    // An entry without `until` gets this kind, the same as "release".
    auto add = AddTrigger<InflateGameplayTutorialTrigger>;
    if (const Json* until = entry.Find("until"))
        add = until->OneOf<decltype(add)>({{"release", add},
                                           {"payment", AddTrigger<TouchPadlockGameplayTutorialTrigger>},
                                           {"button", AddTrigger<PressButtonGameplayTutorialTrigger>},
                                           {"crates", AddTrigger<ObstacleActivatedTutorialTrigger>},
                                           {"bar", AddTrigger<RemoveRopeTutorialTrigger>},
                                           {"hammer", AddTrigger<HammerRVTutorialTrigger>}});
    GameplayTutorialTrigger& trigger = add(piece);
    trigger.descriptionKey = entry["text"].As<std::string>();
    entry.ReadInto("y", trigger.tutorialBubblePosition);
    entry.ReadInto("explains", trigger.explains);
    // The field check lets `value` through for the other kinds as well, but only this one reads
    // it.
    if (auto* inflate = piece.Get<InflateGameplayTutorialTrigger>())
        entry.ReadInto("value", inflate->balloonValueToCompleteTutor);
}

}  // namespace Gonflo
