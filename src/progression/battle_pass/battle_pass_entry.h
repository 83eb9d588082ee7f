#pragma once

#include "engine/core/component.h"

namespace Gonflo {

class HomeScreen;

/// A way into the battle pass from the home screen, marked while a reward is waiting.
class BattlePassEntry : public Engine::Component {
public:
    /// In a slot of a side column, which it hides while the pass is off.
    static BattlePassEntry& BuildWidget(Engine::Object& root);
    /// Among the pages, and only while the pass is off: its tab is then a plain tab, with an empty page of its own.
    static void AddPage(HomeScreen& home);
    /// After the tabs of the pages, and only while the pass is on: a tap opens the pass.
    static void AddTab(HomeScreen& home);

private:
    void Start() override;
    void RefreshIndicator();

    Engine::Ref<Engine::Object> indicator;
};

}  // namespace Gonflo
