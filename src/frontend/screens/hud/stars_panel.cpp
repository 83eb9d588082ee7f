/*
 * Counts stars in halves and draws each star as an empty image with a full one over it, whose fill
 * shows how much is earned. The panel keeps the one running count, and each half added or removed
 * changes it and then redraws the star that it falls in. The `fullAtStart` setting picks the
 * direction: with it halves can only be removed, without it only added. Reaching the far end of
 * the count raises an event.
 */
#include "frontend/screens/hud/stars_panel.h"

#include "engine/tween/tweens.h"
#include "framework/events/game_events.h"
#include "framework/utility/scene/s_util.h"
#include "frontend/screens/menu_manager_settings.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr int Stars = 3;
constexpr int AllHalves = 2 * Stars;
constexpr float PopSeconds = 0.3f;
constexpr float StarDelay = 0.15f;
constexpr float HideSeconds = 1;

const MenuManagerSettings::StarPanelSettings& Settings() {
    return MenuManagerSettings::Instance().starPanelSettings;
}

// Rounds up to halves and holds the result within the panel: 1.2 stars give 3 halves, a negative
// amount 0, and 5 stars 6.
int HalvesIn(float stars) {
    return Clamp(CeilToInt(2 * stars), 0, AllHalves);
}

}  // namespace

StarElement& StarElement::Build(Object& root) {
    auto& star = root.Add<StarElement>();
    star.emptyWhite = AddUi<Image>(root, "Empty");
    star.fullYellow = AddUi<Image>(root, "Full");
    star.fullYellow->fill = ImageFill::CounterClockwise;
    return star;
}

void StarElement::Init() {
    emptyWhite->SetArt(Settings().imageStarEmpty);
    fullYellow->SetArt(Settings().imageStarFull);
    fullYellow->object.SetActive(true);
    fullYellow->fillAmount = Settings().fullAtStart ? 1 : 0;
    isCompleted = false;
}

void StarElement::Show(float delay) {
    object.SetActive(true);
    Init();
    SUtil::SetAndDoScale(emptyWhite->transform, 0, 1, PopSeconds, delay);
}

void StarElement::SetValue(int halves) {
    if (isCompleted) return;
    ForceFullYellowValue(float(halves) / 2);
    // Stars that start full only lose their fill, so they neither pop nor lock as completed, which
    // would block the next loss.
    if (Settings().fullAtStart) return;
    isCompleted = halves >= 2;
    AnimFullYellow();
}

float StarElement::FillAmount() const {
    return fullYellow->fillAmount;
}

void StarElement::ForceFullYellowValue(float amount) {
    fullYellow->fillAmount = amount;
}

void StarElement::AnimFullYellow() {
    fullYellow->object.SetActive(true);
    SUtil::SetAndDoScale(fullYellow->transform, 0, 1, PopSeconds);
}

void StarElement::AnimOutFullYellow() {
    Tweens::Kill(fullYellow->transform);
    Tweens::Scale(fullYellow->transform, 0, PopSeconds).OnComplete(*this, [this] {
        fullYellow->object.SetActive(false);
    });
}

StarsPanel& StarsPanel::Build(Object& root) {
    auto& panel = root.Add<StarsPanel>();
    panel.canvas = root.Add<Canvas>();
    root.Add<RowLayout>(10.f);
    for (int index = 0; index < Stars; ++index)
        panel.starElements.emplace_back(StarElement::Build(AddUi(root, "Star", Place::Center().Size(90))));
    // Each start of the game manager puts the fills and the count back to their starting state
    // together.
    Framework::Events().onGameManagerStarted.Listen(panel, &StarsPanel::Init);
    return panel;
}

void StarsPanel::Awake() {
    Init();
    SetShown(false);
}

void StarsPanel::Init() {
    for (StarElement* star : starElements) star->Init();
    count = Settings().fullAtStart ? AllHalves : 0;
}

void StarsPanel::Show() {
    SetShown(true);
    // Must follow `SetShown`, which sets the scale to 1.
    transform.SetLocalScale(Settings().scale);
    for (int index = 0; index < Stars; ++index) starElements[index]->Show(float(index) * StarDelay);
}

void StarsPanel::Hide() {
    Tweens::Kill(transform);
    Tweens::ScaleX(transform, 0, HideSeconds).OnComplete(*this, [this] { SetShown(false); });
}

void StarsPanel::SetShown(bool shown) {
    // A shrink begun by `Hide` may still be running and would go on writing the scale set here.
    Tweens::Kill(transform);
    transform.SetLocalScale(shown ? 1.f : 0.f);
    canvas->SetEnabled(shown);
}

void StarsPanel::Add1Half() {
    if (Settings().fullAtStart || count == AllHalves) return;
    const int star = count++ / 2;
    // From a count of 2, `star` is 1 and the count becomes 3, so the second star gets 3 - 2 = 1
    // half; the next call gives it 2.
    starElements[star]->SetValue(count - 2 * star);
    if (count == AllHalves) Framework::Events().starsFullEvent.Raise();
}

void StarsPanel::Remove1Half() {
    if (!Settings().fullAtStart || count == 0) return;
    --count;
    // The count is lowered first, so it points at the star that loses the half: from 6 to 5, the
    // third star keeps 5 % 2 = 1 half.
    starElements[count / 2]->SetValue(count % 2);
    if (count == 0) Framework::Events().starsEmptyEvent.Raise();
}

void StarsPanel::AddStars(float amount) {
    for (int halves = HalvesIn(amount); halves > 0; --halves) Add1Half();
}

void StarsPanel::RemoveStars(float amount) {
    for (int halves = HalvesIn(amount); halves > 0; --halves) Remove1Half();
}

void StarsPanel::DO_ADD_STARS_EVENT(float valueToAdd) {
    Tweens::Kill(transform);
    AddStars(valueToAdd);
}

void StarsPanel::DO_FORCE_STAR_VALUE_EVENT(float forcedValue) {
    count = 0;
    DO_ADD_STARS_EVENT(forcedValue);
}

}  // namespace Gonflo
