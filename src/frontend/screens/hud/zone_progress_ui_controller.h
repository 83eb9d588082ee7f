#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math/curve.h"
#include "framework/utility/scene_instance.h"
#include "frontend/forward.h"

namespace Gonflo {

enum class ZoneBulletType { NONE, NOT_REACHED, CURRENT, COMPLETED };

class ZoneBulletUIController : public Engine::Component {
public:
    static ZoneBulletUIController& Build(Engine::Object& root);

    ZoneBulletType Type() const { return type; }
    void SetType(ZoneBulletType newType);

private:
    ZoneBulletType type = ZoneBulletType::NONE;
    Engine::Ref<Engine::Object> currentObj;
    Engine::Ref<Engine::Object> completedObj;
};

/// A dot for each room of the level, if the cohort shows them. It follows the level's start and its climbs by itself.
class ZoneProgressUIController : public Engine::Component, public Framework::SceneInstance<ZoneProgressUIController> {
public:
    std::vector<Engine::Ref<ZoneBulletUIController>> bullets;

    static ZoneProgressUIController& Build(Engine::Object& root);

    /// For the level in play.
    void Setup();
    /// `currentLevelZone` counts from 0.
    void Setup(int levelZonesCount, int currentLevelZone);
    float FillAmount() const;

private:
    void Start() override;
    /// A burst of colour on the dot of the room that the climb goes to.
    void MarkRoomReached();

    Engine::Ref<Engine::RectTransform> fillBar;
    Engine::Ref<Engine::RowLayout> horizontalLayout;
    /// From the count of rooms to the gap between two dots.
    Engine::AnimationCurve spacingCurve;
};

}  // namespace Gonflo
