#pragma once

#include <vector>

#include "frontend/forward.h"
#include "startup/config/test_behaviour.h"

namespace Gonflo {

class DioramaView;
class SagaMapManager;

/// The dioramas, which stand on the map in place of its levels. Each won level fills them a little further.
class DioramaManager : public TestBehaviour {
public:
    /// Changes nothing while dioramas are off.
    static void AddTo(SagaMapManager& map);
    /// Makes `root`, which must last for the run, feed the dioramas at each win.
    static void BuildFeeder(Engine::Object& root);

    /// In percent of one part. It is saved at once, and poured in when a map is open and earlier ones have been.
    static void IncreaseDioramaPercentage(float percentage);

private:
    bool IsEnabled() const override;
    void Initialize() override;
    void Update() override;
    void InitializeDioramas(Engine::Object& window);
    void AddInfoDisplayer(Engine::Object& stage);
    Engine::Routine Fill();
    void IncreaseDioramaIndex();
    /// Does nothing beyond either end.
    void SetContentPositionBasedOnIndex(int index);
    void RefreshDisplayer();

    /// The one being filled; the count of them once all are.
    int currentDioramaIndex = 0;
    int currentShowingDioramaIndex = 0;
    std::vector<Engine::Ref<DioramaView>> views;
    Engine::Ref<Engine::RectTransform> stage;
    Engine::Ref<Engine::RectTransform> scrollContent;
    Engine::Ref<Engine::Label> nameText;
    Engine::Ref<Theme::ProgressBar> progressBar;
    Engine::Ref<Engine::Button> prevButton;
    Engine::Ref<Engine::Button> nextButton;
};

}  // namespace Gonflo
