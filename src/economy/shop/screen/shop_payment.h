#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math/curve.h"

namespace Gonflo {

class ButtonPayment;
class ButtonReward;
class CategoryVisual;
class MessageViewer;
class PageVisual;
struct Page;

/// The roulette that runs over the locked tiles before an unlock.
struct ShopPurchaseData {
    /// The seconds from one hop to the next, over the roulette's progress from 0 to 1.
    Engine::AnimationCurve tickRateCurve = Engine::AnimationCurve::Smooth({{0, 0.08f}, {0.5f, 0.13f}, {1, 0.4f}});
    float duration = 2.4f;
};

/// Sells the next item of the page in view. What has been paid for is unlocked however the roulette ends.
class ShopPayment : public Engine::Component {
public:
    ShopPurchaseData shopPurchaseData;

    /// Fills `root` with a row about 1000 by 150.
    static ShopPayment& Build(Engine::Object& root, std::vector<Engine::Ref<CategoryVisual>> categories);

private:
    void Awake() override;
    void LateUpdate() override;
    void OnApplicationPause(bool) override { CompleteRoulette(); }
    void OnApplicationQuit() override { CompleteRoulette(); }
    void OnDestroy() override;

    PageVisual* VisualOf(const Page& page) const;
    void UpdateVisual();
    void LaunchUnlockAnimation(const Page& page);
    Engine::Routine PlayRoulette();
    void CompleteRoulette();
    void UnlockItem(const Page& page);

    std::vector<Engine::Ref<CategoryVisual>> categories;
    Engine::Ref<ButtonPayment> paymentButton;
    Engine::Ref<ButtonReward> rewardButton;
    Engine::Ref<MessageViewer> message;
    const Page* currentPage = nullptr;
    /// The page that owes an item, while the roulette runs.
    const Page* paidPage = nullptr;
    Engine::RoutineHandle roulette;
    bool stale = false;
};

}  // namespace Gonflo
