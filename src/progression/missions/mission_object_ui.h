#pragma once

#include "engine/core/component.h"
#include "frontend/forward.h"

namespace Gonflo {

/// Shows the current mission, bounces as it advances, and offers its reward once it is done.
class MissionObjectUI : public Engine::Component {
public:
    /// The card on the map.
    static MissionObjectUI& Build(Engine::Object& root);
    /// The pill over a level. A tap on it spells the mission out.
    static MissionObjectUI& BuildMini(Engine::Object& root);

private:
    static MissionObjectUI& AddTo(Engine::Object& root);
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void PopupLong();

    bool isMiniVersion = false;
    Engine::Ref<Engine::Object> display;
    Engine::Ref<Engine::Object> claimButton;
    Engine::Ref<Engine::Animator> anim;
    Engine::Ref<Engine::Label> titleTxt;
    Engine::Ref<Engine::Label> infoTxt;
    Engine::Ref<Engine::Image> rewardImg;
    /// These two are the card's alone.
    Engine::Ref<Engine::Label> rewardTxt;
    Engine::Ref<Theme::ProgressBar> bar;
    /// The pill's alone.
    Engine::Ref<Engine::Label> hintTxt;
};

}  // namespace Gonflo
