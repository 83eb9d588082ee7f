#pragma once

#include "engine/core/component.h"

namespace Gonflo {

class HomeScreen;

/// A side button that takes the banner away for the rest of the run, for a video. It shows only where the cohort
/// offers that, and while there is a banner to remove.
class BannerRemoveRV : public Engine::Component {
public:
    static BannerRemoveRV& Build(Engine::Object& root);

private:
    void OnEnable() override;
    void OnClickRV();
    void RemoveBanner();
};

/// Shows or hides the banner under the home screen, and keeps the tabs over it.
class SagaMapShowBannerLogic : public Engine::Component {
public:
    explicit SagaMapShowBannerLogic(HomeScreen& home);

private:
    void Start() override;
    void Check();

    Engine::Ref<HomeScreen> home;
};

/// Shows the banner in mini-games to the cohort that has none in ordinary levels.
class ShowBannerWithConditions : public Engine::Component {
    void Start() override;
};

}  // namespace Gonflo
