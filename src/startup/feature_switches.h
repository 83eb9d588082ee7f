#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

// Components that let a remote value choose between variants of a piece of UI. Each chooses again whenever its object
// becomes active.
namespace Gonflo {

/// Shows the one of `variants` that has the chosen index; none when there is no such index.
class VariantSwitch : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Object>> variants;

protected:
    void OnEnable() override;

private:
    virtual int Chosen() const = 0;
};

class CloseMiniGamesSwitch : public VariantSwitch {
    int Chosen() const override;
};

class PowerupBtnsSwitch : public VariantSwitch {
    int Chosen() const override;
};

class UpgradeBtnsSwitch : public VariantSwitch {
    int Chosen() const override;
};

/// A loading screen shows before remote configuration arrives, so it goes by the value of the launch before.
class LoadingScreensSwitch : public VariantSwitch {
    void OnEnable() override;
    void OnDisable() override;
    int Chosen() const override;
};

/// Shows one of the backgrounds that the cohort allows, at random.
class GameBGSwitch : public Engine::Component {
public:
    Engine::Ref<Engine::Image> image;
    /// Art paths, empty for no picture. The first stands in for any that the cohort asks for and that is not here.
    std::vector<std::string> bgImages;

private:
    void OnEnable() override;
};

/// Hides its own object unless the cohort shows the level number in play.
class LevelInPlaySwitch : public Engine::Component {
    void OnEnable() override;
};

class TopBorderScreensSwitch : public Engine::Component {
public:
    Engine::Ref<Engine::Object> background;
    Engine::Ref<Engine::RectTransform> movesContainer;

private:
    void OnEnable() override;
};

}  // namespace Gonflo
