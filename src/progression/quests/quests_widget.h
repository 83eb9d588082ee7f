#pragma once

#include "engine/core/component.h"
#include "frontend/forward.h"

namespace Gonflo {

/// The current quest in small, on the map. A tap opens the quests screen. Without a quest it hides its object.
class QuestsWidget : public Engine::Component {
public:
    static QuestsWidget& Build(Engine::Object& root);

private:
    void Refresh();

    Engine::Ref<Engine::Label> sizeLabel;
    Engine::Ref<Theme::ProgressBar> progress;
    Engine::Ref<Engine::Image> rewardIcon;
};

}  // namespace Gonflo
