#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace Engine {
class Label;
class UiParticles;
}  // namespace Engine
namespace Theme {
class ChunkyButton;
class Counter;
struct Tone;
}  // namespace Theme

namespace Gonflo {

class IncrementalConfig;
class SkipItComponent;
class SkipItReferenceComponent;

/// The card of one upgrade, which sells its next level for coins or, at some levels, for a video.
/// With the reworked map it also shows the level, wobbles when it can be bought and shakes when it cannot.
class IncrementalButton : public Engine::Component {
public:
    /// How far the cards' medals stand out over the top of their row.
    static constexpr float MedalRise = 52;
    /// A card that a new player should try first grows to this and back, about its middle, again and again.
    static constexpr float HighlightScale = 1.1f;

    /// Shares `root` among the cards of all upgrades, in the look that the cohort asks for, from the second level on.
    /// It should be about 250 high, and their medals stand out over it by `MedalRise`. The cards fill the object that
    /// it returns, which is scaled about its bottom edge.
    static Engine::Object& BuildRow(Engine::Object& root);

private:
    static void Build(Engine::Object& root, IncrementalConfig& config, const Theme::Tone& tone);
    void AddLabels(const Theme::Tone& tone);
    void AddButtons();

    void OnEnable() override { Connect(); }
    void Update() override;
    /// To the present scene's manager.
    void Connect();
    void Refresh();
    void RefreshLabels();
    void TryCheckLevelIndexRequirenmentEnableButton();
    void NormalBuy();
    void ApplyReward();
    void Celebrate(const char* rvState);
    void PlayWobble();
    void PlayAggressiveShake();
    /// Anywhere but on its buttons.
    void OnCardClicked();

    Engine::Ref<IncrementalConfig> config;
    Engine::Ref<Engine::Label> title;
    Engine::Ref<Theme::Counter> level;
    Engine::Ref<Engine::Label> currentValue;
    Engine::Ref<Engine::Object> arrow;
    Engine::Ref<Engine::Label> nextValue;
    Engine::Ref<Theme::ChunkyButton> coinButton;
    Engine::Ref<SkipItComponent> rvButton;
    /// Lets the whole card press the video offer while it shows.
    Engine::Ref<SkipItReferenceComponent> offerReference;
    Engine::Ref<Engine::UiParticles> upgradeFX;
    Engine::Tween scaleTween;
    float wobbleTimer = 0;
};

/// Shows its objects only from a level on. It looks whenever it is enabled.
class MinLevelValidator : public Engine::Component {
public:
    int level = 1;
    std::vector<Engine::Ref<Engine::Object>> rootsToDisable;

private:
    void OnEnable() override;
};

}  // namespace Gonflo
