#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "frontend/forward.h"

namespace Gonflo {

class MBTweenRotationEulers;

/// The gear in the top left corner, and the settings that slide out from behind it. It is away during play.
class GridTopLeftSetCanvasOrder : public Engine::Component {
public:
    /// The page, under content/, that is installed with the game.
    static constexpr const char* PrivacyPolicyPage = "legal/privacy.html";

    /// `root` is where the gear stands.
    static GridTopLeftSetCanvasOrder& Build(Engine::Object& root);

    bool IsOpen() const { return isOpen; }
    void OnClicked();
    void ForceClose();
    /// Brings the gear back, closed.
    void ShowClosed();
    /// Where nothing could open the privacy policy: folds the drawer, which stands over every screen, and tells the
    /// player where the page lies.
    void SayWhereThePrivacyPolicyIs();

private:
    void Awake() override;
    void Start() override { ShowClosed(); }

    void OnGameHasStarted(bool isStarted);
    void SetButtonCanvasSortingOrders(int toAdd);
    void DOGridSpacing(float spacing);

    Engine::Ref<Engine::GridLayout> grid;
    Engine::Ref<Engine::Image> imageEngrenage;
    Engine::Ref<MBTweenRotationEulers> gearTurn;
    std::vector<Engine::Ref<Engine::CanvasGroup>> canvaGroups;
    /// The gear's comes first.
    std::vector<Engine::Ref<Engine::Canvas>> canvases;
    Engine::Tween floatTweener;
    bool isOpen = false;
};

}  // namespace Gonflo
