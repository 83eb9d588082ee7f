#pragma once

#include "economy/boosters/boosters.h"
#include "frontend/screens/hud/ui_button_start.h"
#include "gameplay/flow/manager/game_manager.h"
#include "startup/config/constants.h"
#include "startup/game_test.h"

namespace Testing {

/// The whole game, for the screens around a level.
class LevelUiTest : public GameTest {
protected:
    /// Up to that level's scene, before play, with no booster left to introduce.
    void OpenLevel(int level, std::string_view configuration = "{}") {
        Boot(configuration, fmt::format(R"({{"{}": {}}})", LevelKey, level));
        for (Gonflo::GenericBoosterConfig* booster : Gonflo::Boosters::Instance().All()) booster->SetHasShownTuto(true);
        if (Scene() != Gonflo::SceneIndex::Level) Gonflo::QZSceneManager::LoadScene(Gonflo::SceneIndex::Level);
        RunFrames(3);
    }

    void StartPlay() {
        Gonflo::UIButtonStart::Instance()->OnClicked();
        RunFrames();
    }

    /// Does `leave`, and runs until the level has gone and the next scene has started.
    void ExpectToLeave(const std::function<void()>& leave) {
        const Engine::Ref<Gonflo::GameManager> left = Gonflo::GameManager::Instance();
        leave();
        RunUntil([&] { return !left; });
        RunFrames(2);
    }
};

}  // namespace Testing
