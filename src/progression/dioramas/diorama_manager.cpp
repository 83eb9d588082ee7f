/*
 * Turns won levels into progress on a row of pictures that replaces the levels on the map. The
 * feeder adds to a saved pending percentage, and the Fill routine later moves it into the current
 * diorama, so wins count even while no map is open. AddTo builds the stage, the pages and the info
 * card, and must run before Initialize, which refreshes the card and starts the filling. The
 * diorama being filled and the one being shown have separate indices, because the arrows let the
 * player browse.
 */
#include "progression/dioramas/diorama_manager.h"

#include "engine/input/input.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_tweens.h"
#include "framework/events/game_events.h"
#include "frontend/sagamap/saga_map_manager.h"
#include "progression/dioramas/diorama_view.h"
#include "startup/config/ab_test_handler.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr const char* CurrentIndexKey = "CurrentDioramaIndex";
constexpr const char* PendingKey = "PendingDioramaPercentage";
constexpr float PercentagePerWin = 50;
constexpr float DebugPercentage = 30;

/// Lets the player see the map before the picture changes.
constexpr float OpeningDelay = 0.75f;
constexpr float PageSeconds = 0.5f;
/// Wide enough for the neighbours to be off the widest screen, also where the stage has shrunk.
constexpr float ScrollOffset = 1800;
/// Under the mission card, and over the upgrades.
constexpr Insets Room{0, 310, 0, 580};
constexpr float InfoHeight = 170;
constexpr Vec2 StageSize{DioramaView::Size.x, DioramaView::Size.y + InfoHeight};

bool AreDioramasOn() {
    return ABTestHandlerSO::Instance().dioramaConfig.isEnabled;
}

float Pending() {
    // A negative saved value counts as nothing pending.
    return std::max(Prefs::GetFloat(PendingKey), 0.f);
}

// Has no behaviour of its own. It gives the listener below a component on the root to belong to.
class Feeder : public Component {};

}  // namespace

void DioramaManager::BuildFeeder(Object& root) {
    Framework::Events().levelCompletedEvent.Listen(root.Add<Feeder>(), [](int, bool won, int) {
        // The switch is read at each win, so a change to it needs no new subscription.
        if (won && AreDioramasOn()) IncreaseDioramaPercentage(PercentagePerWin);
    });
}

// Also takes a negative percentage, which is how Fill deducts what it has used.
void DioramaManager::IncreaseDioramaPercentage(float percentage) {
    Prefs::SetFloat(PendingKey, Pending() + percentage);
}

void DioramaManager::AddTo(SagaMapManager& map) {
    if (!AreDioramasOn()) return;
    map.HideLevels();
    Object& root = AddUi(map.object, "Dioramas", Place::Fill(Room));
    root.SetAsFirstSibling();
    auto& manager = root.Add<DioramaManager>();
    Object& stage = AddUi(root, "Stage", Place::Center().Size(StageSize));
    manager.stage = RectOf(stage);
    Object& window = AddUi(stage, "Window", Place::Fill({0, 0, 0, InfoHeight}));
    Kit::Sunburst(window, 1300);
    manager.InitializeDioramas(window);
    manager.AddInfoDisplayer(stage);
}

void DioramaManager::InitializeDioramas(Object& window) {
    const DioramaCollection collection = DioramaCollection::Load();
    const int count = int(collection.dioramas.size());
    // The upper bound is count and not count - 1, because an index equal to count means that every
    // diorama is complete.
    currentDioramaIndex = Clamp(Prefs::GetInt(CurrentIndexKey), 0, count);
    // With all of 3 dioramas complete, the current index is 3 and the last page, 2, stays on show.
    currentShowingDioramaIndex = std::min(currentDioramaIndex, count - 1);

    // Cancels the offset of the page to show: for index 2 the content sits at -3600 and its page
    // at 3600, which puts it in the middle.
    Object& content = AddUi(window, "Content", Place::Center(-ScrollOffset * float(currentShowingDioramaIndex)));
    scrollContent = RectOf(content);
    for (int index = 0; index < count; ++index) {
        Object& page = AddUi(content, "Diorama", Place::Center(ScrollOffset * float(index)).Size(DioramaView::Size));
        // The last argument is true for the dioramas still to come, which IncreaseDioramaIndex
        // unlocks one at a time.
        views.emplace_back(DioramaView::Build(page, collection.dioramas[index], currentDioramaIndex < index));
    }
}

void DioramaManager::AddInfoDisplayer(Object& parent) {
    const auto card = Kit::Card(parent, "Info", {420, 150}).At(Anchor::Bottom, 0, 75);
    card->radius = 44;
    card->lip = 12;
    nameText = Kit::Text(card, "Name", "", Type::Plain(46)).Width(370).At(Anchor::Top, 0, -44);
    progressBar = Kit::ProgressBar(card, "Progress", Tone::Gold).Size(360, 36).At(Anchor::Bottom, 0, 48);
    progressBar->trackColor = Palette::Mist;

    // The step sets both the side and the direction: -1 puts the arrow at -270 and pages back, 1
    // puts it at 270 and pages on.
    const auto addArrow = [&](const char* name, const char* glyph, int step) {
        return Kit::IconButton(card, name, glyph)
            .Size(96, 104)
            .At(Anchor::Center, 270 * float(step))
            .OnClick(*this, [this, step] { SetContentPositionBasedOnIndex(currentShowingDioramaIndex + step); });
    };
    prevButton = addArrow("PreviousDiorama", "glyphs/back", -1);
    nextButton = addArrow("NextDiorama", "glyphs/next", 1);
}

bool DioramaManager::IsEnabled() const {
    return AreDioramasOn();
}

void DioramaManager::Initialize() {
    RefreshDisplayer();
    StartRoutine(Fill());
}

void DioramaManager::Update() {
    if (Input::IsHeld(Key::A) && Input::WasPressed(Key::F)) IncreaseDioramaPercentage(DebugPercentage);
    // Read every frame, so the bar follows both the filling and a change of page.
    progressBar->fillAmount = views[currentShowingDioramaIndex]->Progress();
    // Shrinks the stage when the room is lower than it, to 0.5 at half its height, and never
    // enlarges it.
    stage->transform.SetLocalScale(Clamp01(RectOf(object).Height() / StageSize.y));
}

Routine DioramaManager::Fill() {
    co_await Seconds(OpeningDelay);
    while (currentDioramaIndex < std::ssize(views)) {
        // Waits here with the map open, so a percentage added meanwhile is picked up without a
        // restart.
        co_await Until([] { return Pending() > 0; });
        DioramaView& view = *views[currentDioramaIndex];
        // With 50 pending and 20 missing, this step adds 20 and the other 30 stays pending for the
        // next round.
        const float step = std::min(Pending(), view.MissingPercentage());
        co_await view.AddPercentageToPart(step);
        // Only now, so that leaving the map in the middle of a fill loses nothing.
        IncreaseDioramaPercentage(-step);
        if (view.IsComplete()) IncreaseDioramaIndex();
    }
}

void DioramaManager::IncreaseDioramaIndex() {
    Prefs::SetInt(CurrentIndexKey, ++currentDioramaIndex);
    // After the last diorama there is no page to unlock, and the loop in Fill ends.
    if (currentDioramaIndex == std::ssize(views)) return;
    views[currentDioramaIndex]->UnlockDiorama();
    SetContentPositionBasedOnIndex(currentShowingDioramaIndex + 1);
}

void DioramaManager::SetContentPositionBasedOnIndex(int index) {
    // Lets callers ask for the next or previous page without checking the ends.
    if (index < 0 || index >= std::ssize(views)) return;
    currentShowingDioramaIndex = index;
    // A slide still under way from an earlier tap would pull the content towards its old page.
    Tweens::Kill(*scrollContent);
    Tweens::AnchoredMoveX(*scrollContent, -ScrollOffset * float(index), PageSeconds);
    RefreshDisplayer();
}

void DioramaManager::RefreshDisplayer() {
    nameText->SetText(views[currentShowingDioramaIndex]->DioramaName());
    prevButton->SetInteractable(currentShowingDioramaIndex > 0);
    nextButton->SetInteractable(currentShowingDioramaIndex + 1 < std::ssize(views));
}

}  // namespace Gonflo
