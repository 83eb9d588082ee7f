#pragma once

#include "competitions/race/race_contestant.h"
#include "engine/core/component.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Gonflo {

class EpisodeRaceManager;

/// Offers a race. The rivals roll in like the reels of a slot machine.
class RaceStartPanel : public Engine::Component {
public:
    static RaceStartPanel& Build(Engine::Object& root, EpisodeRaceManager& race);

    /// Call it once the panel is showing.
    void Setup(int targetLevel, const RaceContestants& contestants, bool rollFlags);

private:
    struct Reel {
        Engine::Ref<Engine::Object> window;
        Engine::Ref<Engine::Object> holder;
        Engine::Ref<Engine::Image> avatar;
        /// The one that is rolling out of view.
        Engine::Ref<Engine::Image> secondaryAvatar;
        Engine::Ref<Engine::Label> name;
    };

    static Reel BuildReel(Engine::Object& list, bool isPlayer);
    Engine::Routine ShuffleAvatars(Reel reel, RaceContestant rival, bool rollFlags);

    Engine::Ref<Engine::Label> descriptionText;
    Engine::Ref<Engine::Label> targetLevelText;
    std::array<Reel, CONTESTANTS_COUNT> reels;
};

}  // namespace Gonflo
