#pragma once

#include "engine/core/instantiate.h"
#include "framework/utility/singleton_mb.h"

namespace Gonflo {

/// Puts the testers' widgets into the publisher's debug panel when that first shows, and acts for them.
class CheatsManager : public Framework::SingletonMB<CheatsManager> {
public:
    /// Each dresses one line of the panel.
    std::vector<std::function<void(Engine::Object&)>> cheatsPrefabs;

    /// With every widget.
    static CheatsManager& Build(Engine::Object& root);

    static int GetCurrentLevel();
    static void SetLevel(int level);
    static void AddLevel(int amount);
    static int GetCurrentCoins();
    /// Analytics never hears of these.
    static void AddCoins(int amount);
    static void Reload();

private:
    void Awake() override;
    void OnDebugButtonClicked(bool appear);
};

}  // namespace Gonflo
