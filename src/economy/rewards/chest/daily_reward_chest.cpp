/*
 * Draws one chest and plays its states, while its owner decides what happens. A tap only raises
 * `picked`; the owner answers with `OpenChest`, waits for `opened` at the end of the clip, and
 * then calls `ShowContent`. `SetUp` returns the chest to its closed state, so the same object
 * serves round after round. The greyed flag set on opening decides how the content looks later.
 */
#include "economy/rewards/chest/daily_reward_chest.h"

#include "economy/rewards/daily/daily_reward_reward_info.h"
#include "economy/rewards/daily/reward_dressing.h"
#include "engine/tween/animator.h"
#include "engine/tween/ease.h"
#include "engine/ui/ui.h"
#include "theme/kit.h"
#include "theme/kit/pop_in.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr const char* ShowClip = "Show";
constexpr const char* OpenClip = "Open";
constexpr const char* GiggleClip = "Giggle";
constexpr const char* LockedClip = "Chest@Entry";

constexpr float ChestSize = 270;
constexpr float TimeBetweenGiggles = 2;
constexpr Color GreyedTint = Color::Hex(0x9a94c4);

}  // namespace

DailyRewardChest& DailyRewardChest::Build(Object& root, int number) {
    auto& chest = root.Add<DailyRewardChest>();
    chest.halo = Kit::Sunburst(root, 620, Palette::Yellow.WithAlpha(0.9f)).At(Anchor::Center, 0, 50).Root();
    Kit::Panel(root, "Shadow", {250, 44}, Palette::Ink.WithAlpha(0.3f), Box::Round)
        .At(Anchor::Center, 0, -128)
        ->Soft(20);
    const auto button =
        Kit::BareButton(root, fmt::format("Chest {}", number), Vec2(ChestSize)).OnClick(chest, [&chest] {
            chest.picked.Raise();
        });
    // Drops the listeners the button came with, so switching it off does not set off their
    // reaction. The chest tints its picture itself.
    button->interactableChanged.Clear();
    chest.button = button;
    chest.visual = Kit::Icon(*button->body, "Visual", "", ChestSize);
    chest.padlock = Kit::Icon(root, "Padlock", "icons/padlock", 120).At(Anchor::Center, 0, -40).Root();

    Object& hidder = AddUi(root, "Content", Place::Center(0, 70));
    chest.hidder = hidder;
    chest.prize = Kit::Icon(hidder, "Prize", "");
    chest.amount = Kit::Heading(hidder, "Amount", "").Width(240).At(Anchor::Center, 0, -130);
    chest.starExplosion = RewardDressing::AddBurst(root);
    chest.AddClips();
    return chest;
}

// Each clip poses the picture inside the button, so the button and the other parts of the chest
// keep their size and angle.
void DailyRewardChest::AddClips() {
    Transform& body = visual->transform;
    const auto pose = [&body](Vec2 scale, float angle) {
        body.SetLocalScale({scale, 1});
        body.SetLocalAngle(angle);
    };
    const auto grow = [pose](float t) { pose(Vec2(Eased(Ease::OutBack, t)), 0); };
    // Three swings that die away as `1 - t` falls. Both sines are zero at the end, so the chest
    // comes to rest upright and at full size.
    const auto giggle = [pose](float t) {
        pose(Vec2(1 + 0.07f * std::sin(Pi * t)), 8 * (1 - t) * std::sin(6 * Pi * t));
    };
    // The squared time puts the widest squash late, at about t = 0.71, where the chest is 1.2 wide
    // and 0.8 high. It ends at its normal shape.
    const auto strain = [pose](float t) {
        const float squash = 0.2f * std::sin(Pi * t * t);
        pose({1 + squash, 1 - squash}, 6 * std::sin(8 * Pi * t));
    };

    animator = object.Add<Animator>();
    animator->timeBase = TimeBase::Unscaled;
    animator->Add(ShowClip, {.seconds = 0.35f, .pose = grow})
        .Add(LockedClip, {.seconds = 0.5f, .pose = grow})
        .Add(GiggleClip, {.seconds = 0.6f, .pose = giggle})
        .Add(OpenClip, {.seconds = 0.45f, .pose = strain});
    // `finished` reports the other clips too, so only the opening one may tell the owner to show
    // the content.
    animator->finished.Subscribe(*this, [this](const std::string& clip) {
        if (clip == OpenClip) opened.Raise();
    });
}

void DailyRewardChest::SetUp(float delay) {
    isOpen = isGreyed = false;
    button->SetInteractable(true);
    visual->SetArt("icons/chest");
    visual->color = Color::White;
    for (Object* part : {padlock, halo, hidder}) part->SetActive(false);
    animator->SetTrigger(ShowClip);
    // A chest set up again may still be giggling from the last round, and a second loop would run
    // beside the first.
    StopAllRoutines();
    StartRoutine(Idle(delay));
}

Routine DailyRewardChest::Idle(float delay) {
    // The delay shifts the whole series: a chest given 0.3 first giggles after 2.3 seconds, then
    // every 2.
    co_await RealSeconds(delay);
    while (true) {
        co_await RealSeconds(TimeBetweenGiggles);
        animator->SetTrigger(GiggleClip);
    }
}

void DailyRewardChest::Lock() {
    StopAllRoutines();
    button->SetInteractable(false);
    visual->color = GreyedTint;
    padlock->SetActive(true);
    animator->SetTrigger(LockedClip);
}

void DailyRewardChest::OpenChest(bool greyed) {
    isOpen = true;
    isGreyed = greyed;
    // Ends the giggling first, as a giggle triggered during the opening would compete with the
    // clip that has to finish for `opened`.
    StopAllRoutines();
    button->SetInteractable(false);
    animator->SetTrigger(OpenClip);
}

void DailyRewardChest::ShowContent(const DailyRewardRewardInfo& content) {
    ShowContent(content.Sprite(), content.Amount());
}

void DailyRewardChest::ShowContent(const Sprite& sprite, int count) {
    // A count of one or less gets a larger picture and no number.
    const bool isSingle = count < 2;
    visual->SetArt("icons/chest_open");
    visual->color = prize->color = amount->color = isGreyed ? GreyedTint : Color::White;
    prize->SetSprite(sprite);
    prize->rect.SetSize(Vec2(isSingle ? 200 : 170));
    amount->SetText(isSingle ? "" : Kit::Number(count));
    hidder->SetActive(true);
    Kit::PopIn(*hidder);
    halo->SetActive(!isGreyed);
    if (!isGreyed) starExplosion->Play();
}

}  // namespace Gonflo
