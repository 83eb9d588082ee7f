#include "frontend/widgets/popup_turn.h"

#include <limits>

#include "engine/platform/screen.h"
#include "engine/ui/pointer/ui_pointer.h"
#include "framework/injection/project_context.h"
#include "framework/ui/ui_frame.h"
#include "frontend/canvas_order.h"

using namespace Engine;

namespace Gonflo::PopupTurn {
namespace {

int FrontOrder() {
    const Object* front = UiPointer::Raycast(Screen::Size() / 2.f);
    return front ? Canvas::RootOf(*front)->sortingOrder : std::numeric_limits<int>::min();
}

// Every popup keeps the finger from the scene, but for one of the frame's while it is in transition.
bool IsSceneCovered() {
    return !Framework::Resolve<Framework::UIFrame>().IsInteractable() || FrontOrder() > CanvasOrder::LevelEnd;
}

Routine OpenInTurn(std::function<void()> open) {
    co_await Await();
    open();
}

}  // namespace

Routine Await() {
    do {
        co_await NextFrame();
    } while (IsSceneCovered());
}

void Take(const Tracked& owner, std::function<void()> open) {
    RunRoutine(owner, OpenInTurn(std::move(open)));
}

}  // namespace Gonflo::PopupTurn
