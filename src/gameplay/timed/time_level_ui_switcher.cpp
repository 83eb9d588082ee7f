/*
 * Where the clock replaces the moves counter, Start swaps the listed titles and icons at once or
 * through a short routine; elsewhere it leaves them as they are.
 */
#include "gameplay/timed/time_level_ui_switcher.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "framework/localization/qz_localization_manager.h"
#include "gameplay/timed/time_level_counter.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr int SettlingFrames = 3;

}  // namespace

void TimeLevelUISwitcher::Start() {
    if (!TimeLevelCounter::ReplacesMoves()) return;
    if (setInAwake) return SwitchToTargetTitleAndIcon();
    // Not this component's own routine, which would end if its panel were hidden meanwhile.
    RunRoutine(*this, SwitchOnceFilled());
}

Routine TimeLevelUISwitcher::SwitchOnceFilled() {
    for (int frame = 0; frame < SettlingFrames; ++frame) co_await EndOfFrame();
    SwitchToTargetTitleAndIcon();
}

void TimeLevelUISwitcher::SwitchToTargetTitleAndIcon() {
    // An empty newTitle skips the titles alone; the icons below still change.
    if (!newTitle.empty())
        for (Label* title : moveTitles) title->SetText(Translate(newTitle));
    for (Image* icon : moveIcons) icon->SetArt(newIcon);
}

}  // namespace Gonflo
