/*
 * Draws one step of a run as a panel with a numbered badge, a row of reward tiles and a tick.
 * Build creates the parts once, and Init can then be called again and again to fill them from the
 * manager's current step and the given rewards. InitAsPrize reuses Init for a step that is shown
 * on its own. SetState holds the look of the three states, including the pulse of the next step.
 */
#include "progression/survival/survival_step.h"

#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"
#include "progression/corner_mark.h"
#include "progression/survival/survival_mode_manager.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr Color WonBorder{0.6f, 1, 0.3f, 1};
constexpr float PulseScale = 1.1f;
constexpr float PulseSeconds = 1;

}  // namespace

SurvivalStep& SurvivalStep::Build(Object& root) {
    auto& step = root.Add<SurvivalStep>();
    step.border = Kit::Panel(root, "Border", Size, Color::White, 40);
    // At 844 by 124 the fill is 16 units smaller than the border panel in both directions, which
    // leaves a rim of the border's colour in view.
    Kit::Panel(root, "Fill", Size - 16.f, Color::White, 32)->Gradient(Palette::Purple, Tone::Purple.lip);

    Object& badge = AddUi(root, "Badge", Place::Left(92, 0));
    step.ray = Kit::Sunburst(badge, 190, Palette::Yellow.WithAlpha(0.8f)).Root();
    step.stepIcon = Kit::Icon(badge, "Icon", "", 100);
    step.number = Kit::Text(badge, "Number", "", Type::Outlined(48)).Size(60).At(Anchor::Center, 48, -30);

    const auto row = Kit::Row(root, "Rewards", 8).Fill({180, 0, 22, 0});
    row->alignment = Anchor::Left;
    // A step shows its own reward and those of the steps before it, so the last one needs as many
    // tiles as there are steps.
    for (int slot = 0; slot < SurvivalModeManager::StepCount; ++slot)
        step.rewardTiles.push_back(Kit::RewardTile(row, "Reward", "icons/coin", "").Size(102, 108));
    step.completedSign = AddCornerMark(root, "Completed", "glyphs/check", Palette::Green, 64);
    return step;
}

void SurvivalStep::Init(int stepIndex, std::span<const DailyRewardRewardInfo> rewards) {
    const SurvivalModeManager& run = *SurvivalModeManager::Instance();
    stepIcon->SetArt(run.settings.StepIcons.at(stepIndex));
    number->SetText(std::to_string(stepIndex + 1));
    // With two rounds won the current step is 2: indices 0 and 1 are won, 2 is next, and 3 to 5
    // are still to come. With no run it is -1, and no step is won or next.
    SetState(stepIndex < run.CurrentStep(), stepIndex == run.CurrentStep());

    for (std::size_t slot = 0; slot < rewardTiles.size(); ++slot) {
        Counter& tile = *rewardTiles[slot];
        tile.object.SetActive(slot < rewards.size());
        // Spare tiles are hidden but kept, since a later call may bring more rewards.
        if (slot >= rewards.size()) continue;
        tile.icon->SetSprite(rewards[slot].Sprite());
        tile.SetText(std::to_string(rewards[slot].Amount()));
    }
}

void SurvivalStep::InitAsPrize(int stepIndex) {
    Init(stepIndex, SurvivalModeManager::Instance()->GetCurrentRewardList().at(stepIndex));
    // Has to follow Init, which turns the tick on for a step that is won.
    completedSign->SetActive(false);
}

void SurvivalStep::SetState(bool isWon, bool isNext) {
    completedSign->SetActive(isWon);
    ray->SetActive(isNext);
    border->color = isWon ? WonBorder : isNext ? Color::White : Palette::Shade;
    // Init runs on each refresh, so an earlier pulse may still be going. It is stopped and the
    // scale reset, or the new pulse would start from wherever the old one had got to.
    Tweens::Kill(transform);
    transform.SetLocalScale(1);
    // The scale swings from 1 to 1.1 and back, one second each way, until the next call stops it.
    if (isNext)
        Tweens::Scale(transform, PulseScale, PulseSeconds)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::Forever, LoopType::Yoyo);
}

}  // namespace Gonflo
