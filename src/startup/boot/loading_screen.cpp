/*
 * Builds a canvas holding a plain backdrop and two complete screens, a day sky and a sunrise, and
 * hands both to LoadingScreensSwitch as its variants. Both screens come from the same helpers for
 * balloons and words, and each balloon moves by itself through Floating. BuildLasting builds the
 * same thing, then listens for scene unloads so that the root goes away with the router scene.
 */
#include "startup/boot/loading_screen.h"

#include "engine/core/scenes.h"
#include "framework/localization/qz_localization_manager.h"
#include "startup/config/constants.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo::LoadingScreen {
namespace {

constexpr int SortingOrder = 20000;

/// Floats its object about its place. It goes by the time since launch, so that the motion runs on across scenes.
class Floating : public UiComponent {
public:
    explicit Floating(float phase) : phase(phase) {}

private:
    static constexpr float Reach = 16;
    static constexpr float RadiansPerSecond = 2.5f;

    // The resting place is read once, so the object must be in position before this runs. Updating
    // at once puts it on its curve from the start, without a jump on the next frame.
    void Awake() override {
        rest = rect.AnchoredPosition();
        Update();
    }
    void Update() override {
        // The offset is added to the resting place and not to the current one, so it cannot pile
        // up. The object stays within 16 units above or below, and one full swing takes 2π / 2.5,
        // about 2.5 seconds.
        rect.SetAnchoredPosition(rest + Vec2(0, Reach * std::sin(phase + RadiansPerSecond * Time::UnscaledNow())));
    }

    float phase;
    Vec2 rest;
};

void AddBalloon(Object& parent, Vec2 center, float size, float tilt) {
    Object& balloon = Kit::Icon(parent, "Balloon", "icons/balloon", size).At(Anchor::Center, center.x, center.y);
    balloon.transform.SetLocalAngle(tilt);
    // The horizontal place doubles as the phase, in radians, so that neighbours do not bob
    // together: 0 starts in the middle of the swing, while 280 is about 3.5 radians past whole
    // turns, nearly the opposite motion.
    balloon.Add<Floating>(center.x);
}

void AddWords(Object& parent, float nameY) {
    Kit::Text(parent, "Name", "Gonflo", Type::Outlined(230)).Width(960).At(Anchor::Center, 0, nameY);
    Kit::Heading(parent, "Loading", Translate("Loading...")).At(Anchor::Bottom, 0, 300);
}

Object& DaySky(Object& root) {
    Object& screen = Kit::Sky(root);
    AddBalloon(screen, {-270, 200}, 300, 16);
    AddBalloon(screen, {280, 240}, 340, -14);
    AddBalloon(screen, {0, 330}, 520, 0);
    AddWords(screen, -120);
    return screen;
}

Object& Sunrise(Object& root) {
    Object& screen = Kit::Sky(root, Palette::Purple, Tone::Pink.top);
    Kit::Sunburst(screen).At(Anchor::Center, 0, -60);
    AddBalloon(screen, {0, -60}, 680, 0);
    AddWords(screen, 520);
    return screen;
}

}  // namespace

LoadingScreensSwitch& Build(Object& root) {
    Kit::Canvas(root, SortingOrder);
    // It stays when a cohort asks for a variant that there is not.
    Kit::Dim(root, Palette::SkyTop);
    auto& screens = root.Add<LoadingScreensSwitch>();
    screens.variants = {DaySky(root), Sunrise(root)};
    return screens;
}

void BuildLasting(Object& root) {
    Build(root);
    Use<Scenes>().unloaded.Subscribe(root, [&root](int index) {
        if (index != SceneIndex::Router) return;
        // Hidden first, so that nothing of it shows even if the destruction takes effect later.
        root.SetActive(false);
        root.Destroy();
    });
}

}  // namespace Gonflo::LoadingScreen
