#pragma once

#include <functional>
#include <vector>

#include "economy/rewards/reward_info.h"
#include "engine/core/component.h"
#include "framework/utility/scene_instance.h"
#include "frontend/forward.h"

namespace Gonflo {

class DailyRewardChest;
class KeyArea;

/// The chest room: each key opens one chest of a shuffled set, and a video brings more keys. It starts hidden.
/// It shows what the chests hold, and grants none of it.
class ChestRoomAdapter : public Engine::Component, public Framework::SceneInstance<ChestRoomAdapter> {
public:
    /// Given on opening, and for each video.
    static constexpr int KeysMax = 3;
    static constexpr int ChestsMax = 9;

    /// A canvas of its own.
    static ChestRoomAdapter& Build(Engine::Object& root);

    /// `onClose` runs as the room hides, unless `owner` is gone by then.
    void Show(const Engine::Tracked& owner, std::function<void()> onClose);
    void Hide();

private:
    void AddChests(Engine::Object& parent);
    void OnChestPicked(DailyRewardChest& chest);
    void OnChestOpened(DailyRewardChest& chest);
    Engine::Routine ShowButtons();
    Engine::Routine HideShortly();
    void OnRVClicked();
    void FillUpKeys();

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<KeyArea> keyArea;
    std::vector<Engine::Ref<DailyRewardChest>> chests;
    Engine::Ref<Engine::Object> rvButton;
    Engine::Ref<Engine::Object> noThanksButton;
    std::vector<RewardInfo> rewardsLeft;
    Engine::Event<> closed;
    Engine::RoutineHandle waiting;
};

}  // namespace Gonflo
