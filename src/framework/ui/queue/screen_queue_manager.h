#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "framework/injection/di_container.h"

namespace Talvik::UIFramework::ScreenQueueManager {

class IQueueableTask : public Engine::Tracked {
public:
    Engine::Event<IQueueableTask&> onComplete;

    /// The smaller runs first.
    virtual int Priority() const = 0;
    virtual void Execute() = 0;
};

/// Runs tasks one at a time, so that screens asked for together appear one after another.
/// A task that never completes holds up all the rest.
class ScreenQueueManager : public Engine::Tracked, public Framework::Injectable, public Framework::IInitializable {
public:
    void Inject(Framework::Injector& in) override { in(diContainer); }
    /// Needs nothing beyond its container.
    void Init() override {}

    /// Injects the task. An idle queue starts in the next frame, so that tasks added together run by priority.
    void AddToQueue(std::shared_ptr<IQueueableTask> task);

private:
    void Next();

    Framework::DiContainer* diContainer = nullptr;
    std::vector<std::shared_ptr<IQueueableTask>> queue;
    std::shared_ptr<IQueueableTask> running;
};

}  // namespace Talvik::UIFramework::ScreenQueueManager
