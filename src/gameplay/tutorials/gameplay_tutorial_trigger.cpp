/*
 * Decides when a room's tip appears and takes it away again. Two conditions must meet, in either
 * order: the room is active and the game has started. OnEnable gathers them from the room's
 * events, the start signal and the present state, and each notice ends in TryShowTutor, which lets
 * the tip through at most once. Hiding can come from the room, the level's end or destruction, and
 * does nothing unless this tip is showing.
 */
#include "gameplay/tutorials/gameplay_tutorial_trigger.h"

#include "framework/events/game_events.h"
#include "framework/injection/di_container.h"
#include "framework/signals/signal_hub.h"
#include "framework/ui/ui_frame.h"
#include "gameplay/balloons/gameplay_signals.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/room/level.h"
#include "gameplay/tutorials/in_game_tutorial_popup.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// Only the first room of a level lies lower than this.
constexpr float FirstRoomTop = 1;

}  // namespace

void GameplayTutorialTrigger::Inject(Framework::Injector& in) {
    in(uiFrame, signalHub);
}

void GameplayTutorialTrigger::Awake() {
    Framework::Events().levelCompletedEvent.Listen(*this, [this](int, bool, int) { OnLevelStageFinished(); });
}

void GameplayTutorialTrigger::OnEnable() {
    Level& room = *Ref(object.GetInParents<Level>());
    room.OnLevelDeactivated.Subscribe(*this, [this] { HideTutorialPopup(); });
    room.OnLevelActivated.Subscribe(*this, [this, &room] {
        isLevelActivated = true;
        // Combined with what is known, so a start already noted is not undone. A room at a height
        // of 12 counts as started, while one at 0 waits for the signal.
        isGameStarted |= room.transform.Position().y > FirstRoomTop;
        TryShowTutor();
    });
    auto& started = signalHub->Get<OnStartButtonClicked>();
    // Removed before it is added, so that enabling again does not leave two listeners.
    started.RemoveListener(this);
    started.AddListener(this, [this] {
        isGameStarted = true;
        TryShowTutor();
    });
    // A tip that a nest brings in, or that comes late, has missed both notices.
    if (room.activated) {
        isLevelActivated = true;
        const Ref<GameManager> game = GameManager::Instance();
        isGameStarted |= room.transform.Position().y > FirstRoomTop || (game && game->GameHasStarted());
        TryShowTutor();
    }
}

void GameplayTutorialTrigger::TryShowTutor() {
    // The order matters: hasShown is set only once both conditions hold, but before IsDue is
    // asked. A lesson that is not due at that moment is therefore used up and not asked about
    // again.
    if (!isGameStarted || !isLevelActivated || std::exchange(hasShown, true) || !IsDue()) return;
    ShowTutorialPopup();
    Activate();
}

void GameplayTutorialTrigger::ShowTutorialPopup() {
    isActivated = true;
    InGameTutorialPopupProperties bubble;
    bubble.descriptionKey = descriptionKey;
    bubble.tutorialBubblePosition = tutorialBubblePosition;
    uiFrame->Open<InGameTutorialPopup>(bubble);
    // Comes after Open, because it looks for the popup in the scene to tie the faces to it.
    ShowExplained(true);
}

void GameplayTutorialTrigger::ShowExplained(bool shown) {
    // The pieces are sought among the children of this object's parent on the first showing; later
    // calls reuse the faces found.
    if (explained.empty() && shown && object.Parent())
        for (Object* piece : object.Parent()->Children())
            if (std::ranges::count(explains, piece->name)) {
                auto& face = piece->Add<LaidOutFace>();
                face.what = "the " + piece->name;
                explained.emplace_back(face);
            }
    // What lies over the room keeps clear of them as it would without the tip; the tip keeps clear of them as well.
    InGameTutorialPopup* popup = FindInScene<InGameTutorialPopup>();
    for (LaidOutFace* face : explained)
        if (face) {
            face->SetEnabled(shown);
            face->onlyFor = popup ? &popup->object : nullptr;
        }
}

void GameplayTutorialTrigger::HideTutorialPopup() {
    // The bubble is shared, so a trigger that is not showing its tip must not close it.
    if (!std::exchange(isActivated, false)) return;
    ShowExplained(false);
    if (auto* popup = FindInScene<InGameTutorialPopup>(); popup && popup->IsVisible()) popup->UI_Close();
}

}  // namespace Gonflo
