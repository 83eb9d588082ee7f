#pragma once

#include <vector>

#include "engine/core/component.h"
#include "framework/utility/scene_instance.h"
#include "frontend/forward.h"

namespace Engine {
class ScrollView;
}

namespace Gonflo {

class MBTweenBatchScale;

class SagaMapElement;
class SideColumn;

/// The column of levels that every game is started from. There is one in each home scene, and none elsewhere.
class SagaMapManager : public Engine::Component, public Framework::SceneInstance<SagaMapManager> {
public:
    /// The nodes above the last level won.
    static constexpr int LevelsAhead = 49;

    /// For the entry buttons of other features: `QuestsButton::Build(map.rightColumn->Add("Quests"))`.
    Engine::Ref<SideColumn> leftColumn;
    Engine::Ref<SideColumn> rightColumn;
    /// 660 by 240, over the play button.
    Engine::Ref<Engine::Object> upgradesRoot;

    /// Fills `root` with the map as it stands at the player's level.
    static SagaMapManager& Build(Engine::Object& root);
    /// A place of 640 by 176 between the side columns, where the trail then ends.
    Engine::Object& AddTopCard(std::string name);
    /// Puts a button in `slot` that shows the mini-games page, from the level after the first mini-game on.
    void AddMiniGamesButton(Engine::Object& slot);

    /// Set the game mode first.
    void LoadLevel(int index) const;
    void LoadCurrentLevel() const;
    static void LoadMiniGame(int level);

    /// The start flag stands on `startLevel`, and the finish `distanceRace` levels further.
    void UpdateRaceFlags(int distanceRace, int startLevel);
    /// `index` is the level less one. One that has no node changes nothing.
    void ToggleChestChaseDestination(int index, bool active);
    /// Leaves the middle of the map to something else, and takes the flags and bubbles of the nodes along.
    void HideLevels();

    void ShowMiniGamePage();
    /// In pixels from the bottom of the screen, the line under which the nodes and what stands beside them pass out of
    /// sight: the view's lower edge, which is the top of the upgrade cards' medals where they show.
    float FootLine() const;

private:
    void Start() override;
    void LateUpdate() override { KeepViewAboveTheCards(); }
    void KeepViewAboveTheCards();
    /// The view of the trail, by how far its edges stand from the top and the bottom of the map.
    void PlaceView(float top, float foot);
    void OnDestroy() override;
    void AddNodes();
    Engine::Routine Open(bool isNewLevel);
    SagaMapElement& NodeOf(int level) const;
    /// The scroll offset that centres the level's node.
    float OffsetOf(int level) const;

    int currentLevel = 1;
    Engine::Ref<Engine::ScrollView> scroll;
    float viewTop = 0;
    float viewFoot = 0;
    Engine::Ref<Engine::Object> cloudWall;
    std::vector<Engine::Ref<SagaMapElement>> elements;
    /// The buttons that grow in as the map opens.
    Engine::Ref<MBTweenBatchScale> entrance;
};

}  // namespace Gonflo
