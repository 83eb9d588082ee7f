/*
 * Shows the active quest on a side button, by running Refresh once at build time and again at each
 * OnUpdated. It keeps no copy of the quest's state.
 */
#include "progression/quests/quests_widget.h"

#include "progression/quests/quests_screen.h"
#include "progression/quests/stelm_quests_manager.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {

QuestsWidget& QuestsWidget::Build(Object& root) {
    auto& widget = root.Add<QuestsWidget>();
    const auto button =
        Kit::SideWidget(root, "Quests", "icons/balloon", Tone::Purple).OnClick(widget, &QuestsScreen::Show);
    widget.sizeLabel = Kit::Text(*button->body, "Size", "", Type::Outlined(40)).Width(90).At(Anchor::Center, 0, 17);
    widget.rewardIcon = Kit::Icon(*button->body, "Reward", "", 66).At(Anchor::TopRight, -8, -20);
    widget.progress = Kit::ProgressBar(button, "Progress").Size(160, 46).At(Anchor::Bottom, 0, -28);
    // Subscribed at build, not on being shown: Refresh hides the widget's own object, and a later
    // event has to bring it back when a chain starts.
    StelmQuestsManager::OnUpdated().Subscribe(widget, &QuestsWidget::Refresh);
    widget.Refresh();
    return widget;
}

void QuestsWidget::Refresh() {
    StelmQuestsManager* quests = StelmQuestsManager::Instance();
    // A manager that doesn't exist counts as having no quest, so the widget hides.
    const Quest* quest = quests ? quests->ActiveQuest() : nullptr;
    object.SetActive(quest != nullptr);
    if (!quest) return;
    sizeLabel->SetText(std::to_string(quest->size));
    progress->SetProgress(quests->State().questProgress, quest->balloons);
    rewardIcon->SetSprite(quest->reward.icon);
}

}  // namespace Gonflo
