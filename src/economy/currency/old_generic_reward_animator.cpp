/*
 * Plays the payment of a reward as one tween sequence for each flight: icons scatter, leave for a
 * counter and land, with an optional rising amount above them. Every position is worked out when
 * the flight starts, so later moves of the origin or counter do not bend it. Landed icons go back
 * to a list for reuse, and running sequences are kept so that Clear can finish them early.
 */
#include "economy/currency/old_generic_reward_animator.h"

#include "economy/currency/reward_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "framework/audio/sound_manager.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float ScatterSeconds = 0.3f;
/// More than this many cannot be told apart.
constexpr int MostIcons = 150;
constexpr float TextDelay = 0.5f;
constexpr float TextLift = 100;
constexpr float TextRise = 200;

/// Later icons leave sooner after one another, and fly faster.
float GapAfter(int index) {
    // The gap is 0.1 seconds after the first icon, 0.05 after index 10 and zero from index 20 on,
    // so the rest leave together.
    return std::max(0.f, 0.1f - 0.005f * float(index));
}

float FlightSeconds(int index) {
    // From 0.7 seconds for the first icon, through 0.5 at index 10, down to the floor of 0.1 from
    // index 30.
    return std::max(0.1f, 0.7f - 0.02f * float(index));
}

void Notify(const OldGenericRewardAnimator::Flight& flight, const std::function<void()>& callback) {
    // A flight without an owner gets no callbacks at all, so set one whenever a callback matters.
    if (flight.owner && callback) callback();
}

}  // namespace

OldGenericRewardAnimator& OldGenericRewardAnimator::Build(Object& root) {
    Kit::Canvas(root, RewardManager::FlightSortingOrder);
    auto& animator = root.Add<OldGenericRewardAnimator>();
    animator.defaultOrigin = RectOf(AddUi(root, "Origin", Place::Center()));
    return animator;
}

void OldGenericRewardAnimator::AnimateCurrency(Flight flight) {
    OldGenericRewardAnimator* animator = Instance();
    // A caller waiting for the final callback still gets it, at once and before this returns.
    if (!animator || flight.qty == 0 || flight.steps == 0) return Notify(flight, flight.finalCallback);
    SoundManager::PlayFX(SoundFX::PUZZLE_Success_Xylophone_2NOTES);
    animator->Animate(flight);
}

void OldGenericRewardAnimator::Animate(const Flight& flight) {
    const RectTransform* counter =
        flight.destination ? flight.destination : RewardManager::Instance()->coinDestination.Get();
    const Vec3 origin{(flight.origin ? *flight.origin : *defaultOrigin).ScreenRect().Center(), 0};
    const Vec3 destination = counter ? Vec3(counter->ScreenRect().Center(), 0) : origin;
    // Turns canvas units into world units: at a scale of 0.5, a circle size of 200 scatters icons
    // up to 100 away.
    const float unit = transform.WorldScale().x;

    const Tween sequence = Tweens::Sequence(*this).SurviveKillAll();
    // The tick callback runs once for each icon, so 400 steps give 150 ticks; don't pay out an
    // amount by counting them.
    const int count = flight.useCurrency ? std::min(flight.steps, MostIcons) : 0;
    // With no icons to wait for, this holds the final callback back for at least a second.
    if (count < 1) sequence.AppendInterval(1);
    if (flight.useText) AddAmountText(sequence, flight, origin);

    Random random = Random::Fresh();
    float leaving = flight.delay + ScatterSeconds;
    // With no delay, the first icons leave at 0.3, 0.4 and 0.495 seconds.
    for (int i = 0; i < count; leaving += GapAfter(i++)) {
        Image& icon = TakeIcon(flight, origin);
        const Vec3 scattered = origin + Vec3(random.InsideUnitCircle() * flight.circleSize * unit, 0);
        sequence.Insert(flight.delay, Tweens::Move(icon.transform, scattered, ScatterSeconds))
            .Insert(leaving, Tweens::Move(icon.transform, destination, FlightSeconds(i)))
            .InsertCallback(leaving + FlightSeconds(i), [this, &icon, flight] {
                // The icon is back in the list before the tick callback runs, so a flight started
                // from there can reuse it.
                icon.object.SetActive(false);
                readyItems.emplace_back(icon);
                Notify(flight, flight.tickCallback);
                SoundManager::PlayFX(SoundFX::SOUND_COIN);
            });
    }
    // Finished sequences are dropped at each new flight, which keeps the list from growing through
    // the run.
    std::erase_if(playingSequences, [](const Tween& other) { return !other.IsAlive(); });
    playingSequences.push_back(sequence.OnComplete(*this, [flight] { Notify(flight, flight.finalCallback); }));
}

Image& OldGenericRewardAnimator::TakeIcon(const Flight& flight, Vec3 origin) {
    if (readyItems.empty()) {
        readyItems.push_back(Kit::Icon(object, "Icon", ""));
        // It flies off to its counter within a second or two, as a passing notice, over whatever lies on its way.
        readyItems.back()->object.Add<DeclaredOverlap>().overAnything = true;
    }
    // A reused icon still has the sprite, size and place of its last flight, so all of them are
    // set before it is shown.
    Image& icon = *readyItems.back();
    readyItems.pop_back();
    icon.SetSprite(flight.icon ? flight.icon : Sprite("icons/coin"));
    icon.rect.SetSize(flight.size);
    icon.transform.SetPosition(origin);
    icon.object.SetActive(true);
    return icon;
}

void OldGenericRewardAnimator::AddAmountText(const Tween& sequence, const Flight& flight, Vec3 origin) {
    Label& text = *Kit::Text(object, "Amount", fmt::format("+ {}", flight.qty), Theme::Type::Reward).Hidden();
    const float unit = transform.WorldScale().x;
    text.transform.SetPosition(origin + Axis::Up * TextLift * unit);
    // With no delay the text appears at 0.5 seconds, stops rising at 1.5 and is destroyed at 2.5,
    // once it has faded out.
    const float start = flight.delay + TextDelay;
    sequence.InsertCallback(start, [&text] { text.object.SetActive(true); })
        .Insert(start, Tweens::MoveY(text.transform, TextRise * unit, 1).Relative())
        .Insert(start, Tweens::Fade(text, 0, 2))
        .InsertCallback(start + 2, [&text] { text.object.Destroy(); });
}

void OldGenericRewardAnimator::Clear() {
    // The list is emptied first because completing a sequence runs callbacks, and one that starts
    // a new flight would otherwise change the list during the loop.
    for (const Tween& sequence : std::exchange(playingSequences, {})) sequence.Complete();
}

void OldGenericRewardAnimator::SetDefaultOrigin(Vec2 position) {
    defaultOrigin->transform.SetPosition({position, 0});
}

}  // namespace Gonflo
