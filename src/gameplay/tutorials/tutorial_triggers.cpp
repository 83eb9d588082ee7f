#include "gameplay/tutorials/tutorial_triggers.h"

#include "engine/storage/prefs.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/flow/moves/skip_rv_padlock.h"
#include "gameplay/rooms/piece_kinds.h"

using namespace Engine;

namespace Gonflo {
namespace {

template <class Trigger>
GameplayTutorialTrigger& AddTrigger(Object& piece) {
    return piece.Add<Trigger>();
}

}  // namespace

void InflateGameplayTutorialTrigger::Activate() {
    signalHub->Get<BalloonCreated>().AddListener(this, [this](const Balloon* balloon) {
        if (balloon->balloonValue >= balloonValueToCompleteTutor) HideTutorialPopup();
    });
}

void HammerRVTutorialTrigger::Activate() {
    if (SkipRvPadlock* offer = SkipRvPadlock::Instance()) offer->Show();
    StartRoutine(AwaitButtonGone());
}

Routine HammerRVTutorialTrigger::AwaitButtonGone() {
    const Ref<SkipRvPadlock> offer = SkipRvPadlock::Instance();
    co_await Until([&offer] { return !offer || !offer->Button().ActiveSelf(); });
    HideTutorialPopup();
}

void HammerRVTutorialTrigger::HideTutorialPopup() {
    if (isActivated) {
        Prefs::SetInt(SkipRvPadlock::TutorialShownKey, 1);
        if (SkipRvPadlock* offer = SkipRvPadlock::Instance()) offer->Hide();
    }
    GameplayTutorialTrigger::HideTutorialPopup();
}

void Pieces::BuildTip(Object& piece, const Json& entry) {
    AllowFields(entry, {"text", "until", "value", "y"});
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
    if (auto* inflate = piece.Get<InflateGameplayTutorialTrigger>())
        entry.ReadInto("value", inflate->balloonValueToCompleteTutor);
}

}  // namespace Gonflo
