#pragma once

#include "engine/core/component.h"

namespace Theme {
class Counter;
}

namespace Gonflo {

class GenericBoosterConfig;

/// A small pill with a booster's stock, which shows once the booster has been introduced.
class UIBooster : public Engine::Component {
public:
    /// Adds one for each booster to a row.
    static void AddAll(Engine::Object& row);

    const GenericBoosterConfig* Config() const;

private:
    void OnEnable() override;
    void Refresh();

    Engine::Ref<GenericBoosterConfig> config;
    Engine::Ref<Theme::Counter> pill;
    int current = 0;
};

}  // namespace Gonflo
