/*
 * Builds two styles of home tab and animates them between selected and unselected. Each Build lays
 * the raised ground first and then calls AddFace, so that the icon and the name come in front.
 * OnSelectionChanged moves the icon and scales the name, and asks the subclass through DockHeight
 * and Highlight for the icon's height and the extra effect. These become one sequence, so a new
 * selection can replace it and a caller can finish it at once.
 */
#include "frontend/widgets/tabs/navigation_button.h"

#include "engine/tween/animator.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"
#include "framework/haptics/haptic_helper.h"
#include "framework/localization/qz_localization_manager.h"
#include "framework/tweens/mb_ui_tweens.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr float DockSeconds = 0.5f;
constexpr float LabelSeconds = 0.2f;
constexpr float IconSize = 104;

constexpr float WideTab = 175;
constexpr float NarrowTab = 100;
constexpr float RaisedBarScale = 1.2f;
constexpr float BarSeconds = 0.45f;
constexpr const char* HopClip = "Animate";

/// Grows from the bottom edge, under which its lower corners hang.
Object& AddRaisedGround(Object& tab, std::string name, float height) {
    constexpr float Radius = 40;
    Object& holder = AddUi(tab, std::move(name), Place::BottomBar(height));
    Kit::Panel(holder, "Ground", {}, Color::White, Radius)
        .Fill({8, 0, 8, -Radius})
        ->Gradient(Tone::Blue.top, Tone::Blue.bottom);
    return holder;
}

}  // namespace

void NavigationTab::AddFace(const TabInfo& info, float restHeight) {
    auto face = Kit::BareButton(object, info.name, {}).Fill();
    // The selected tab cannot be pressed, but must not look switched off.
    face->interactableChanged.Clear();
    button = face;

    Object& rest = AddUi(*face->body, "Dock", Place::Bottom(0, restHeight));
    movingDock = Kit::Icon(rest, "Icon", info.icon, IconSize).Root();
    text = Kit::Text(*face->body, "Text", Translate(info.text), Type::Plain(40, Color::White))
               .Placed(Place::BottomBar(64).Pivot(Anchor::Center).Offset(0, 40).Inset({16, 0}));
    // Starts hidden, matching the unselected state of the sequence, which scales it between 0 and
    // 1.
    text->transform.SetLocalScale(0);
}

void NavigationTab::OnSelectionChanged(bool isSelected, bool animate) {
    // Without this, a quick change of tab would leave two sequences pulling the same icon and name
    // in opposite directions.
    currentTween.Kill();
    currentTween = Tweens::Sequence(*this).SetEase(Ease::OutQuad).Unscaled();
    // Inserted at 0, the parts run side by side: the name is done after 0.2 s, the icon after 0.5
    // s.
    currentTween.Insert(0, Tweens::LocalMoveY(movingDock->transform, DockHeight(isSelected), DockSeconds))
        .Insert(0, Tweens::Scale(text->transform, isSelected ? 1.f : 0.f, LabelSeconds))
        .Insert(0, Highlight(isSelected));
    if (!animate) currentTween.Complete();
    button->SetInteractable(!isSelected);
}

NavigationButton& NavigationButton::Build(Object& root, const TabInfo& info) {
    auto& tab = root.Add<NavigationButton>();
    tab.layout = root.Add<LayoutElement>();
    tab.layout->minSize = {NarrowTab, 0};
    tab.layout->flexible = 1;
    tab.enableDock = AddRaisedGround(root, "Selected", 224);
    tab.AddFace(info, 76);
    return tab;
}

float NavigationButton::DockHeight(bool isSelected) const {
    return isSelected ? 75 : 0;
}

Tween NavigationButton::Highlight(bool isSelected) {
    enableDock->SetActive(isSelected);
    auto& widen = object.GetOrAdd<MBTweenLayoutElement>();
    widen.ignoreTimeScale = true;
    widen.UseEase(Ease::OutQuad);
    const Vec2 width(isSelected ? WideTab : NarrowTab, layout->minSize.y);
    // Only the minimum width changes, from 100 to 175 on selection and back; the other layout
    // values are passed as they stand.
    MBTweenLayoutElement::ChangeLayoutTo(object, layout->flexible, layout->preferredSize, width, DockSeconds);
    // The tab's part of the selection's sequence: completing that sequence at once settles the width at once too.
    return Tweens::Delay(*this, DockSeconds, [&widen] { widen.SetEndStateImmediately(); });
}

NewNavigationButton& NewNavigationButton::Build(Object& root, const TabInfo& info) {
    auto& tab = root.Add<NewNavigationButton>();
    tab.selection = AddRaisedGround(root, "Selection", 172);
    // Flat in height until selected, as Highlight scales only y.
    tab.selection->transform.SetLocalScale({1, 0, 1});
    tab.AddFace(info, 90);
    tab.button->clicked.Subscribe(tab, HapticHelper::LightImpact);

    const auto wiggle = [&icon = tab.movingDock->transform](float t) {
        // Two full swings that die out: the sine runs through 4 pi while 1 - t shrinks to 0. At t
        // = 0.125 the angle is 14 * 0.875 * 1 = 12.25, and at t = 1 it is 0, so the icon ends
        // upright.
        icon.SetLocalAngle(14 * (1 - t) * std::sin(4 * Pi * t));
    };
    tab.animate = root.Add<Animator>().Add(HopClip, {.seconds = 0.6f, .pose = wiggle});
    return tab;
}

float NewNavigationButton::DockHeight(bool isSelected) const {
    return isSelected ? 50 : -10;
}

Tween NewNavigationButton::Highlight(bool isSelected) {
    if (isSelected) animate->SetTrigger(HopClip);
    return Tweens::ScaleY(selection->transform, isSelected ? RaisedBarScale : 0, BarSeconds);
}

}  // namespace Gonflo
