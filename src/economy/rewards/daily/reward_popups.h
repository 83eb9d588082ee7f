#pragma once

#include <functional>

#include "engine/render/image/sprite.h"
#include "framework/ui/ui_screen.h"
#include "frontend/forward.h"

namespace Gonflo {

class DailyRewardRewardInfo;

/// One prize on a card, with a button to take it.
class RewardCard : public Engine::Component {
public:
    Engine::Ref<Engine::Button> quitButton;

    static RewardCard& Build(Engine::Object& parent, std::string_view title);
    void Show(const Engine::Sprite& icon, std::string_view text);

private:
    Engine::Ref<Engine::Image> resultIcon;
    Engine::Ref<Engine::Label> resultText;
    Engine::Ref<Engine::UiParticles> burst;
};

struct QuestRewardPopupProperties : Framework::IScreenProperties {
    Engine::Sprite icon;
    std::string text;
    /// May be empty.
    std::function<void()> onClose;
};

/// Shows a reward that has already been paid.
class QuestRewardPopup : public Framework::UIScreen<QuestRewardPopupProperties> {
public:
    static QuestRewardPopup& Build(Engine::Object& root);

private:
    void OnOpening() override;
    void Quit();

    Engine::Ref<RewardCard> card;
};

/// The same for an entry of a draw, outside the frame. It starts hidden.
class RewardCollectedPopup : public Engine::Component {
public:
    static RewardCollectedPopup& Build(Engine::Object& root);

    void DisplayPopUp(const DailyRewardRewardInfo& reward);
    void HidePopUp() { popUp->SetActive(false); }

private:
    Engine::Ref<Engine::Object> popUp;
    Engine::Ref<RewardCard> card;
};

}  // namespace Gonflo
