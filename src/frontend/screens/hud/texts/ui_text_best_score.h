#pragma once

#include "engine/core/component.h"
#include "frontend/forward.h"

namespace Gonflo {

/// The best score beside a crown. It removes itself unless the menu settings display scores.
class UITextBestScore : public Engine::Component {
public:
    static UITextBestScore& Build(Engine::Object& root);

private:
    void Awake() override;
    void Start() override { OnGameManagerStarted(); }

    void OnGameManagerStarted();
    void OnLevelCompleted(int level, bool isSuccess, int score);

    Engine::Ref<Engine::Object> container;
    Engine::Ref<Engine::Label> textBestScore;
};

}  // namespace Gonflo
