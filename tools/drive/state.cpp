/*
 * Builds the JSON answers to the driver's two queries by reading the running engine at the moment
 * of the call. The state answer gathers small arrays from the helpers here and joins them with the
 * level and camera descriptions. The layout answer turns each box of the layout check into an
 * object and adds the faults found. Nothing is cached here, so every call reads afresh.
 */
#include "drive/state.h"

#include "drive/driver.h"
#include "drive/level_state.h"
#include "engine/core/scenes.h"
#include "engine/ui/layout_check.h"
#include "engine/ui/ui_survey.h"
#include "framework/injection/project_context.h"
#include "framework/ui/ui_frame.h"

using namespace Engine;

namespace Drive {
namespace {

Json Screens() {
    // Without a UI frame in the container the answer is an empty array, not an error.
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

const char* KindOf(const LayoutCheck::Box& box) {
    switch (box.kind) {
        case LayoutCheck::Box::Kind::Text: return "text";
        case LayoutCheck::Box::Kind::Button: return "button";
        case LayoutCheck::Box::Kind::Face: return "face";
        case LayoutCheck::Box::Kind::Picture: return "picture";
    }
    // Reached only by a value outside the enumerators; a new kind needs its own case, or it is
    // reported as an empty string.
    return "";
}

/// From the top left, as everything else that the driver reports.
Json Described(const Rect& rect) {
    // Y points up in the rect, so its top left is min.x with max.y: a rect from (10, 20) to (110,
    // 60) gives the corner (10, 60) before the flip, width 100 and height 40.
    const Vec2 corner = FlipY({rect.min.x, rect.max.y});
    return Json::Object({{"x", RoundToInt(corner.x)},
                         {"y", RoundToInt(corner.y)},
                         {"width", RoundToInt(rect.Size().x)},
                         {"height", RoundToInt(rect.Size().y)}});
}

}  // namespace

Json DescribeLayout() {
    Json boxes = Json::Array();
    for (const LayoutCheck::Box& box : LayoutCheck::Boxes()) {
        Json described = Json::Object({{"kind", KindOf(box)}, {"what", box.what}, {"scene", box.inScene}});
        const Json where = Described(box.rect);
        // The position is merged flat beside kind and what, while art below stays nested, so its x
        // and y cannot overwrite these.
        for (const auto& [key, value] : where.Members()) described.Set(key, value);
        // Keeps one decimal: 17.26 becomes 172.6, then 173, then 17.3.
        if (box.kind == LayoutCheck::Box::Kind::Text) described.Set("size", std::round(box.textSize * 10) / 10);
        // The key is left out when no positive size is set, so readers must allow for its absence.
        if (box.ruledSize > 0) described.Set("ruledSize", std::round(box.ruledSize * 10) / 10);
        if (box.art) described.Set("art", Described(*box.art));
        boxes.Push(std::move(described));
    }
    const std::vector<std::string> faults = LayoutCheck::Faults();
    return Json::Object({{"boxes", boxes}, {"faults", Json::Array({faults.begin(), faults.end()})}});
}

// Seconds come from the frame count, not a wall clock; the cast to float keeps fractions of a
// second.
Json DescribeState() {
    return Json::Object({
        {"scene", Use<Scenes>().ActiveIndex()},
        {"seconds", float(Time::FrameCount()) / Driver::FramesPerSecond},
        {"objects", World::Current().ObjectCount()},
        {"screens", Screens()},
        {"texts", Texts()},
        {"buttons", Buttons()},
        {"level", DescribeLevel()},
        {"camera", DescribeCamera()},
    });
}

}  // namespace Drive
