#include "drive/state.h"

#include "drive/driver.h"
#include "drive/level_state.h"
#include "engine/core/scenes.h"
#include "engine/ui/ui_survey.h"
#include "framework/injection/project_context.h"
#include "framework/ui/ui_frame.h"

using namespace Engine;

namespace Drive {
namespace {

Json Screens() {
    const auto* frame = Framework::ProjectContext::Instance().GetDiContainer().Find<Framework::UIFrame>();
    const std::vector<std::string> names = frame ? frame->VisibleScreenNames() : std::vector<std::string>();
    return Json::Array({names.begin(), names.end()});
}

Json Texts() {
    const std::vector<std::string> texts = UiSurvey::VisibleTexts();
    return Json::Array({texts.begin(), texts.end()});
}

Json Buttons() {
    Json buttons = Json::Array();
    for (const UiSurvey::Target& target : UiSurvey::ReachableControls()) {
        const Vec2 point = FlipY(target.point);
        buttons.Push(Json::Object(
            {{"name", target.name}, {"text", target.text}, {"x", RoundToInt(point.x)}, {"y", RoundToInt(point.y)}}));
    }
    return buttons;
}

}  // namespace

Json DescribeState() {
    return Json::Object({
        {"scene", Use<Scenes>().ActiveIndex()},
        {"seconds", float(Time::FrameCount()) / Driver::FramesPerSecond},
        {"objects", World::Current().ObjectCount()},
        {"screens", Screens()},
        {"texts", Texts()},
        {"buttons", Buttons()},
        {"level", DescribeLevel()},
    });
}

}  // namespace Drive
