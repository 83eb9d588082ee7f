#pragma once

#include <functional>

#include "engine/core/component.h"

namespace Gonflo {

/// Shows the privacy button only to players whom the regulation covers. It asks when it starts, and again whenever the
/// game manager has started.
class GDPRHandler : public Engine::Component {
public:
    using Answer = std::function<void(bool applicable)>;
    /// Asks the publisher, who may answer at once or later.
    using Request = std::function<void(Answer)>;

    /// When left empty, the first `ButtonGDPR` under this object.
    Engine::Ref<Engine::Object> buttonGDPR;

    explicit GDPRHandler(Request requestApplicability) : requestApplicability(std::move(requestApplicability)) {}

    void TestGDPR();
    void OnGameManagerHasStarted() { TestGDPR(); }

private:
    void Awake() override;
    void Start() override { TestGDPR(); }

    Request requestApplicability;
};

}  // namespace Gonflo
