#pragma once

#include "engine/core/component.h"

namespace Engine {
class Image;
class Label;
class RectTransform;
class UiParticles;
}  // namespace Engine

namespace Theme {
class Counter;
}

namespace Gonflo {

class EpisodeRaceManager;

/// A place on the podium, and its prize to claim.
class RaceEndPanel : public Engine::Component {
public:
    static RaceEndPanel& Build(Engine::Object& root, EpisodeRaceManager& race);
    /// The panel for any other end.
    static Engine::Object& BuildLost(Engine::Object& root, EpisodeRaceManager& race);

    /// Call it once the panel is showing.
    void Setup(int rank, int prize, bool celebrate);
    const Engine::RectTransform& PrizeRect() const;

private:
    Engine::Routine Celebrate();

    Engine::Ref<Engine::Image> trophyIcon;
    Engine::Ref<Engine::Label> descriptionText;
    Engine::Ref<Theme::Counter> reward;
    Engine::Ref<Engine::Object> rays;
    Engine::Ref<Engine::UiParticles> burst;
};

}  // namespace Gonflo
