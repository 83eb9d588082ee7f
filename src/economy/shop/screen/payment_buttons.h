#pragma once

#include "engine/core/component.h"
#include "frontend/forward.h"

// The parts of the payment panel. Each template fills `root`, and each `UpdateVisual` shows it.
// `owned` is the x of the page's equations.
namespace Gonflo {

struct Page;

/// Buys the page's next item with coins.
class ButtonPayment : public Engine::Component {
public:
    static ButtonPayment& Build(Engine::Object& root);
    void UpdateVisual(const Page& page, int owned);

private:
    void Pay();

    Engine::Ref<Theme::ChunkyButton> button;
    const Page* currentPage = nullptr;
    double currentPrice = 0;
};

/// Gives the page's reward for a video.
class ButtonReward : public Engine::Component {
public:
    static constexpr const char* VideoPlacement = "ShopReward";

    static ButtonReward& Build(Engine::Object& root);
    void UpdateVisual(const Page& page, int owned);

private:
    void Update() override { UpdateInteractivity(); }
    void UpdateInteractivity();
    void OnClicked();
    void ClaimReward(const Page& page, double reward);

    Engine::Ref<Theme::ChunkyButton> button;
    const Page* currentPage = nullptr;
    double currentReward = 0;
    bool watching = false;
};

/// The page's message, in the room that the buttons leave.
class MessageViewer : public Engine::Component {
public:
    static MessageViewer& Build(Engine::Object& root);
    void UpdateVisual(const Page& page);

private:
    Engine::Ref<Engine::Label> text;
};

}  // namespace Gonflo
