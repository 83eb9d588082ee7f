/*
 * Puts a switch on a line of the debug panel and reports how fast frames pass. The switch's change
 * event leads to ToggleValueChanged, which builds the counter at the first change and from then on
 * turns that same object on or off. The counter itself sums frames and unscaled time and rewrites
 * its text about twice a second.
 */
#include "frontend/debug/fps_button.h"

#include "frontend/debug/cheat_widgets.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr int CounterCanvasOrder = 32766;
constexpr float SampleSeconds = 0.5f;
/// Just below the debug panel's button on the left edge, clear of the bottom bar's tabs and a level's boosters.
constexpr Vec2 CounterPlace{96, -320};

class FrameRateCounter : public Component {
public:
    static Object& Build(Object& root) {
        Kit::Canvas(root, CounterCanvasOrder);
        Kit::Tag(Kit::SafeArea(root), "Rate", "FPS")
            .At(Anchor::Left, CounterPlace.x, CounterPlace.y)
            .Root()
            .Add<FrameRateCounter>();
        return root;
    }

private:
    void Update() override {
        ++frames;
        seconds += Time::UnscaledDelta();
        if (seconds < SampleSeconds) return;
        // Each exchange reads a total and clears it for the next sample. With 30 frames in 0.5
        // seconds this gives 60; the return above keeps the divisor from being zero.
        const float rate = float(std::exchange(frames, 0)) / std::exchange(seconds, 0);
        object.Require<Theme::Counter>().SetText(fmt::format("{:.0f} FPS", rate));
    }

    int frames = 0;
    float seconds = 0;
};

}  // namespace

FPSButton& FPSButton::Build(Object& line) {
    auto& button = line.Add<FPSButton>();
    Cheats::Line(line, [] { return "Frame rate"; }, {});
    Kit::Switch(line, "FrameRate").At(Anchor::Right, -120)->changed.Subscribe(button, &FPSButton::ToggleValueChanged);
    return button;
}

void FPSButton::ToggleValueChanged(bool on) {
    if (!counter) {
        counter = Instantiate("FrameRateCounter", nullptr, FrameRateCounter::Build);
        counter->MakePersistent();
    }
    counter->SetActive(on);
}

}  // namespace Gonflo
