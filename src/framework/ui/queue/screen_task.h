/*
 * Turns the closing of a screen into the completion of a task: Execute listens to the frame's
 * Closed notices and opens the screen, and OnScreenClosed picks out the notice for its own type.
 * The frame comes from the constructor or from injection, and must be there before Execute.
 */
#pragma once

#include "framework/ui/queue/screen_queue_manager.h"
#include "framework/ui/ui_frame.h"

namespace Talvik::UIFramework::ScreenQueueManager {

/// Opens a screen, and completes when it closes: `queue->AddToQueue(std::make_shared<ScreenTask<Shop>>(1))`.
template <class TScreen>
class ScreenTask : public IQueueableTask, public Framework::Injectable {
public:
    /// `frame` is for a queue that has no container to inject from.
    explicit ScreenTask(int priority, ScreenProperties properties = {}, UIFrame* frame = nullptr)
        : priority(priority), properties(std::move(properties)), uiFrame(frame) {}

    void Inject(Framework::Injector& in) override { in(uiFrame); }
    int Priority() const override { return priority; }

    void Execute() override {
        // Listens before opening, so that a close that comes during Open is not missed.
        uiFrame->AddEventForAllScreens(OnScreenEvent::Closed, *this,
                                       [this](UIScreenBase& screen) { OnScreenClosed(screen); });
        uiFrame->Open(typeid(TScreen), properties);
    }

private:
    void OnScreenClosed(const UIScreenBase& screen) {
        // Notices come for screens of other types too. The match is exact, so a class derived from
        // TScreen does not complete the task.
        if (typeid(screen) != typeid(TScreen)) return;
        // Stops listening first, so that a later closing of the same screen does not complete this
        // task again.
        uiFrame->RemoveEventForAllScreens(OnScreenEvent::Closed, *this);
        onComplete.Raise(*this);
    }

    int priority;
    ScreenProperties properties;
    Engine::Ref<UIFrame> uiFrame;
};

}  // namespace Talvik::UIFramework::ScreenQueueManager
