#pragma once

#include "engine/core/component.h"
#include "frontend/forward.h"

namespace Gonflo {

/// The map's button for the login calendar, with a badge while something is left to claim.
class DailyRewardWidget : public Engine::Component {
public:
    /// `root` is a slot of a side column. It is inactive while the calendar is not enabled.
    static DailyRewardWidget& Build(Engine::Object& root);

private:
    void Start() override;
    void Update() override;
    void RefreshIndicator();

    Engine::Ref<Theme::ChunkyButton> button;
    int shownDay = 0;
};

}  // namespace Gonflo
