#pragma once

#include <vector>

#include "engine/core/component.h"

namespace Gonflo {

class DailyRewardDayView;

/// The login calendar's seven days on a card. It lasts for the run, on a canvas of its own.
class DailyRewardPopUp : public Engine::Component {
public:
    static DailyRewardPopUp& Build(Engine::Object& root);

    void Show();
    void Hide() { panel->SetActive(false); }

private:
    void Awake() override;
    void SpawnDays();

    Engine::Ref<Engine::Object> panel;
    Engine::Ref<Engine::Object> card;
    Engine::Ref<Engine::Object> daysParent;
    std::vector<Engine::Ref<DailyRewardDayView>> days;
};

}  // namespace Gonflo
