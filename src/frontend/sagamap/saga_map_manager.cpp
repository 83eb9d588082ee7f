#include "frontend/sagamap/saga_map_manager.h"

#include "economy/reward_haptic.h"
#include "economy/shop/progression/skin_progression.h"
#include "engine/core/scenes.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"
#include "framework/events/game_events.h"
#include "framework/tweens/mb_transform_tweens.h"
#include "framework/utility/scene/qz_scene_manager.h"
#include "frontend/sagamap/saga_map_element.h"
#include "frontend/sagamap/saga_map_layout.h"
#include "frontend/sagamap/side_column.h"
#include "frontend/sagamap/start_game_button.h"
#include "frontend/widgets/pointing_hand.h"
#include "gameplay/flow/score/current_level.h"
#include "gameplay/flow/score/forced_level.h"
#include "minigames/base/mini_game_progress.h"
#include "minigames/menu/mini_games_manager.h"
#include "progression/energy/energy_gate.h"
#include "progression/lives/life_energy_controller.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/constants.h"
#include "startup/config/global_variables.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr float OpeningDelay = 1;
constexpr float ScrollDelay = 0.5f;
constexpr float ScrollSeconds = 0.75f;
constexpr float GrowSeconds = 0.5f;

constexpr float ColumnWidth = 212;
constexpr Vec2 TopCardSize{640, 176};
/// The nodes sink into the clouds at this height, over the upgrades and the play button.
constexpr float CloudLine = 500;
constexpr float UpgradesMiddle = 380;
constexpr Vec2 UpgradesSize{680, 252};
/// How far the medals on the upgrade cards stand up out of the row.
constexpr float MedalRise = 56;
/// Where the nodes pass out of sight while the upgrade cards show.
constexpr float MedalLine = UpgradesMiddle + UpgradesSize.y / 2 + MedalRise;
constexpr Vec2 CloudWallSize{1440, 480};
/// How far under its top the cloud wall's art dips between its billows. The wall stands with its dips over the view's
/// foot, so that the nodes sink into the clouds rather than stop at a line.
constexpr float CloudDips = 100;

/// The player's level when a map last opened in this run.
struct LastVisit {
    std::optional<int> level;
};

/// Lives, energy and tickets hang from the top bar in rows of their own.
int PillRows() {
    const ABTestHandlerSO& hub = ABTestHandlerSO::Instance();
    const int onTheRight = int(LifeEnergyController::IsEnabled()) + int(hub.skipItTest.isEnabled);
    return std::max(int(hub.energy.ACTIVATED()), onTheRight);
}

/// How far into the page its buttons and cards begin.
float TopClearance() {
    return std::max(48.f, 32 + 94 * float(PillRows()));
}

}  // namespace

SagaMapManager& SagaMapManager::Build(Object& root) {
    auto& map = root.Add<SagaMapManager>();
    map.currentLevel = CurrentLevel::Get();
    SkinProgression::RestartIfFull();
    map.scroll = AddUi<ScrollView>(root, "Scroll");
    map.PlaceView(0, CloudLine);
    map.AddNodes();
    if (PillRows() > 0) {
        // The pills hang over a shelf of the header's ground, which the nodes pass behind, as they do the header.
        AddUi<Box>(root, "Shelf", Place::TopBar(TopClearance()), Palette::Header);
        map.PlaceView(TopClearance(), map.viewFoot);
    }

    map.cloudWall = Kit::Add<Image>(root, "CloudWall", CloudWallSize, "map/cloud_wall")
                        .At(Anchor::Bottom, 0, MedalLine + CloudDips - CloudWallSize.y / 2)
                        .Root();
    Kit::Add<Image>(root, "Clouds", {1440, 400}, "map/cloud_bank").At(Anchor::Bottom, 0, 196);

    const Insets ends(0, TopClearance(), 0, 0);
    map.leftColumn = SideColumn::Build(AddUi(root, "LeftColumn", Place::LeftBar(ColumnWidth).Inset(ends)));
    map.rightColumn = SideColumn::Build(AddUi(root, "RightColumn", Place::RightBar(ColumnWidth).Inset(ends)));
    map.upgradesRoot = AddUi(root, "Upgrades", Place::Bottom(0, UpgradesMiddle).Size(UpgradesSize));

    Object& startButton = AddUi(root, "StartButton", Place::Bottom(0, 122).Size(560, 180));
    StartGameButton::Build(startButton, map);
    startButton.transform.SetLocalScale(0);
    // The buttons that grow into view together as the map opens.
    auto& entrance = root.Add<MBTweenBatchScale>();
    entrance.target = startButton;
    entrance.startScale = Vec3(0);
    entrance.endScale = Vec3(1);
    entrance.duration = GrowSeconds;
    entrance.UseEase(Ease::OutQuad);
    map.entrance = entrance;
    return map;
}

void SagaMapManager::AddNodes() {
    const int lastWon = currentLevel - 1;
    const int count = lastWon + LevelsAhead;
    scroll->content.SetHeight(SagaMapLayout::PositionOf(count).y + SagaMapLayout::TopMargin);
    for (int level = 1; level <= count; ++level) {
        SagaMapElement& element = SagaMapElement::Build(AddUi(scroll->content.object, "Node"), level);
        element.Setup(level == lastWon, level <= lastWon);
        elements.emplace_back(element);
    }
}

Object& SagaMapManager::AddTopCard(std::string name) {
    const float middle = TopClearance() + TopCardSize.y / 2;
    // The card is as wide as the trail, and the nodes pass out of sight at its lower edge, not under its words.
    PlaceView(middle + TopCardSize.y / 2, viewFoot);
    return AddUi(object, std::move(name), Place::Top(0, -middle).Size(TopCardSize));
}

void SagaMapManager::AddMiniGamesButton(Object& slot) {
    const auto button = Kit::SideWidget(slot, "MiniGames", "glyphs/gamepad", Tone::Purple)
                            .OnClick(*this, &SagaMapManager::ShowMiniGamePage);
    button->transform.SetLocalScale(0);
    entrance->otherTarget.emplace_back(button.Root());

    const int frequency = ABTestHandlerSO::Instance().miniGameFreqOnSagaMap;
    if (MiniGameSlot::IsOneWaiting()) {
        button->badge->Show();
        // Until the player has opened a game of the list for the first time.
        if (MiniGameProgress::HighestOpened() == 0) AddPointingHand(button);
    }
    slot.SetActive(currentLevel > frequency);
}

void SagaMapManager::Start() {
    Framework::Events().sagaMapEvent.Raise(true);
    KeepViewAboveTheCards();
    scroll->SetOffset(OffsetOf(std::max(currentLevel - 1, 1)));
    if (MiniGamesManager* page = MiniGamesManager::Instance(); page && ABTestHandlerSO::Instance().MINIGAMES_GRID)
        page->ReturnToGrid();
    const std::optional<int> lastLevel = std::exchange(Use<LastVisit>().level, currentLevel);
    StartRoutine(Open(lastLevel && *lastLevel < currentLevel));
}

Routine SagaMapManager::Open(bool isNewLevel) {
    co_await RealSeconds(OpeningDelay);
    const auto unlock = [this, isNewLevel] { NodeOf(currentLevel).Unlock(isNewLevel); };
    if (currentLevel > 1)
        NodeOf(currentLevel - 1).SetDone(unlock);
    else
        unlock();

    entrance->SetEndState();

    co_await Seconds(ScrollDelay);
    if (!scroll->IsDragging()) scroll->GlideTo(OffsetOf(currentLevel), ScrollSeconds);
}

void SagaMapManager::OnDestroy() {
    Framework::Events().sagaMapEvent.Raise(false);
}

SagaMapElement& SagaMapManager::NodeOf(int level) const {
    return *elements.at(level - 1);
}

float SagaMapManager::OffsetOf(int level) const {
    const float centred = scroll->OffsetCentering(RectOf(NodeOf(level).object));
    // From the top of the one's balloon to the foot of the other's island.
    const auto span = [this](int from, int to) {
        const SagaMapElement& above = NodeOf(std::min(to, int(elements.size())));
        const SagaMapElement& below = NodeOf(std::max(from, 1));
        return std::pair(scroll->Depth({0, above.Balloon().LocalRect().max.y}, above.Balloon()),
                         scroll->Depth({0, below.Island().LocalRect().min.y}, below.Island()));
    };
    // The node and the two beside it stand in view, clear of the cards above and below, where the view holds them;
    // otherwise the node itself. Within that, it stands as near the middle as it can.
    for (const auto& [top, foot] : {span(level - 1, level + 1), span(level, level)}) {
        const float least = foot - scroll->ViewLength();
        if (least <= top) return Clamp(Clamp(centred, least, top), 0, scroll->MaxOffset());
    }
    return centred;
}

void SagaMapManager::LoadLevel(int index) const {
    ForcedLevel::Set(index == currentLevel ? ForcedLevel::None : index);
    QZSceneManager::LoadScene(SceneIndex::Level);
}

void SagaMapManager::LoadCurrentLevel() const {
    if (!EnergyGate::AdmitFromMap()) return;
    PlayRewardHaptic();
    GlobalVariables::Instance().gameMode = EGameMode::NORMAL_MODE;
    LoadLevel(currentLevel);
}

void SagaMapManager::LoadMiniGame(int level) {
    GlobalVariables::Instance().gameMode = EGameMode::MINIGAME_MODE;
    GlobalVariables::Instance().miniGameStartedFromMap = Use<Scenes>().ActiveIndex() >= SceneIndex::SagaMap;
    // Also on the current level's node: without a forced level, the level scene builds the normal level.
    ForcedLevel::Set(level);
    QZSceneManager::LoadScene(SceneIndex::Level);
}

void SagaMapManager::UpdateRaceFlags(int distanceRace, int startLevel) {
    for (SagaMapElement* element : elements)
        element->ShowRaceFlags(element->Level() == startLevel,
                               element->Level() == SaturatingAdd(startLevel, distanceRace));
}

void SagaMapManager::ToggleChestChaseDestination(int index, bool active) {
    if (index >= 0 && index < std::ssize(elements)) elements[index]->ShowChestChaseBubble(active);
}

void SagaMapManager::HideLevels() {
    scroll->object.SetActive(false);
    cloudWall->SetActive(false);
}

float SagaMapManager::FootLine() const {
    return scroll->rect.ScreenRect().min.y;
}

void SagaMapManager::PlaceView(float top, float foot) {
    viewTop = top;
    viewFoot = foot;
    scroll->rect.SetPlace(Place::Fill({0, top, 0, foot}));
}

void SagaMapManager::KeepViewAboveTheCards() {
    // The nodes pass out of sight at the top of the upgrade cards' medals, as they do at a top card's lower edge:
    // neither what they show nor what takes their touches may lie under the cards.
    const float foot = upgradesRoot->ActiveInTree() ? MedalLine : CloudLine;
    if (foot != viewFoot) PlaceView(viewTop, foot);
}

void SagaMapManager::ShowMiniGamePage() {
    if (MiniGamesManager* page = MiniGamesManager::Instance()) page->ShowList();
}

}  // namespace Gonflo
