/*
 * Reacts to a first touch, a link button's click and a request for a screenshot.
 */
#include "framework/components/small_components.h"

#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/render/graphics.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"

using namespace Engine;

namespace Gonflo {

void DisableOnFirstTouch::Update() {
    if (Input::GetFinger().isDown) object.SetActive(false);
}

void OpenURL::OnClickedOpenURL() {
    if (!Platform::OpenUrl(url)) notOpened.Raise(url);
}

void ScreenshotMaker::MakeScreenshot() {
    const std::string name = "screenshot_" + screenName;
    const std::string path = DataFolder::Path() + "/" + name;
    // A screenName such as "a/../../b" would lead out of the data folder, so the name is checked
    // first and a refusal skips the capture.
    if (Files::StaysInside(name) && Use<Graphics>().Capture().SavePng(path))
        Log::Info("Screenshot saved to: {}", path);
    else
        Log::Error("Could not save a screenshot to: {}", path);
}

}  // namespace Gonflo
