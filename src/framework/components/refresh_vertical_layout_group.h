#pragma once

#include "engine/ui/layout/linear_layout.h"

namespace Gonflo {

/// Lays a column out again a few times a second, for content that changes without telling it.
class RefreshVerticalLayoutGroup : public Engine::Component {
public:
    Engine::Ref<Engine::ColumnLayout> v;

private:
    void Start() override { StartRoutine(Refresh()); }
    void OnDisable() override;
    Engine::Routine Refresh();
};

}  // namespace Gonflo
