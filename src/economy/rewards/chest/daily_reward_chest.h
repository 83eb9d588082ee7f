#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/render/image/sprite.h"
#include "frontend/forward.h"

namespace Gonflo {

class DailyRewardRewardInfo;

/// One chest of the daily pick, or of the chest room. It giggles until it is opened.
class DailyRewardChest : public Engine::Component {
public:
    Engine::Event<> picked;
    /// At the end of its opening, when it is ready for its content.
    Engine::Event<> opened;

    static DailyRewardChest& Build(Engine::Object& root, int number);

    /// Closed and empty. Its first giggle comes that much later than the first chest's.
    void SetUp(float delay);
    void Lock();
    /// A greyed chest shows what the player missed.
    void OpenChest(bool greyed);
    bool IsOpen() const { return isOpen; }
    bool IsGreyed() const { return isGreyed; }
    void ShowContent(const DailyRewardRewardInfo& content);
    void ShowContent(const Engine::Sprite& sprite, int count);

private:
    void AddClips();
    Engine::Routine Idle(float delay);

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> visual;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Object> padlock;
    Engine::Ref<Engine::Object> halo;
    Engine::Ref<Engine::Object> hidder;
    Engine::Ref<Engine::Image> prize;
    Engine::Ref<Engine::Label> amount;
    Engine::Ref<Engine::UiParticles> starExplosion;
    bool isOpen = false;
    bool isGreyed = false;
};

}  // namespace Gonflo
