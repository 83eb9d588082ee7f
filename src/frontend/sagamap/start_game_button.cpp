#include "frontend/sagamap/start_game_button.h"

#include "framework/haptics/haptic_helper.h"
#include "framework/localization/qz_localization_manager.h"
#include "frontend/sagamap/saga_map_manager.h"
#include "frontend/widgets/attention_animations.h"
#include "frontend/widgets/buttons/button_animation.h"
#include "progression/energy/energy_counter.h"
#include "startup/config/ab_test_handler.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr float UpY = 31;
constexpr float DownY = 10;
constexpr float DownLip = 6;
constexpr Vec2 CostSize{160, 68};
/// From the button's right edge to the cost.
constexpr float CostInset = 28;
/// Keeps the shine off the rounded corners and the lip.
constexpr Insets ShineInsets{48, 14, 48, 30};
constexpr Vec2 ShineSize{56, 260};
constexpr float ShineSlant = -24;

/// A pale band that sweeps across the face, under the word.
void AddShine(ChunkyButton& button) {
    Object& window = AddUi<RectClip>(*button.body, "Shine", Place::Fill(ShineInsets)).object;
    window.SetAsFirstSibling();
    Object& band =
        Kit::Panel(window, "Band", ShineSize, Color::White.WithAlpha(0.35f), 0).At(Anchor::Left, -100).Root();
    band.transform.SetLocalAngle(ShineSlant);
    band.Add<ShineAnimation>();
}

}  // namespace

StartGameButton& StartGameButton::Build(Object& root, SagaMapManager& manager) {
    auto& start = root.Add<StartGameButton>();
    start.manager = manager;
    start.button = Kit::Button(root, "Play", Translate("PLAY")).Fill().OnClick(start, &StartGameButton::OnClick);
    start.button->object.Add<ButtonAnimation>();
    AddShine(*start.button);
    start.button->pressed.Subscribe(start, [&start] { start.Move(true); });
    start.button->released.Subscribe(start, [&start] { start.Move(false); });
    start.Move(false);

    // Whenever energy is on: the map's gate tests the amount at any level.
    if (EnergyCounter::IsEnabled()) {
        const Energy& energy = ABTestHandlerSO::Instance().energy;
        const auto cost = Kit::Pill(*start.button->body, "EnergyCost", "icons/bolt", Kit::Number(energy.costForLevel))
                              .Size(CostSize.x, CostSize.y)
                              .At(Anchor::Right, -CostInset - CostSize.x / 2, 8);
        cost->ground->color = Palette::Ink;
        // The word moves over so that the cost sits inside the button beside it.
        start.button->label->object.Parent()->Get<RowLayout>()->padding.right = CostSize.x + CostInset;
    }
    return start;
}

void StartGameButton::Move(bool isDown) {
    button->slab->lip = isDown ? std::optional(DownLip) : std::nullopt;
    button->rect.SetAnchoredPosition({button->rect.AnchoredPosition().x, isDown ? DownY : UpY});
}

void StartGameButton::OnClick() {
    HapticHelper::MediumImpact();
    manager->LoadCurrentLevel();
}

}  // namespace Gonflo
