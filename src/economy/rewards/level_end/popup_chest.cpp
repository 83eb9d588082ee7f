/*
 * Builds a chest picture with a halo, a shadow and a particle burst, and moves it with clips on
 * one animator. Each clip bends the picture through the same pose function. The opening clip
 * carries a cue that swaps the art and sets off the halo, burst and sound; Reset undoes the swap
 * and hides the halo.
 */
#include "economy/rewards/level_end/popup_chest.h"

#include "economy/rewards/daily/reward_dressing.h"
#include "engine/tween/animator.h"
#include "engine/ui/ui.h"
#include "framework/audio/sound_manager.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr const char* ResetClip = "Reset";
constexpr const char* JuicyClip = "Juicy";
constexpr const char* OpenClip = "open";
constexpr float ChestSize = 420;

}  // namespace

PopupChest& PopupChest::Build(Object& root) {
    auto& chest = root.Add<PopupChest>();
    chest.halo = Kit::Sunburst(root, 740, Palette::Gold.WithAlpha(0.55f)).Root();
    Kit::Panel(root, "Shadow", {380, 56}, Palette::Ink.WithAlpha(0.25f), Box::Round)
        .At(Anchor::Center, 0, -176)
        ->Soft(24);
    chest.picture = Kit::Icon(root, "Chest", "", ChestSize);
    chest.burst = RewardDressing::AddBurst(root);

    // What the width gains the height loses: a squash of 0.18 gives scales of 1.18 and 0.82.
    const auto pose = [&body = chest.picture->transform](float squash, float angle) {
        body.SetLocalScale({1 + squash, 1 - squash, 1});
        body.SetLocalAngle(angle);
    };
    // Three waves that fade out, with a squash of 0 at both ends, so the loop joins without a
    // jump.
    const auto hop = [pose](float t) { pose(0.06f * (1 - t) * std::sin(6 * Pi * t), 0); };
    // Cubing the time holds the swelling back: the squash peaks near t = 0.79, while the tilt
    // widens towards 8 degrees and returns to 0.
    const auto rattle = [pose](float t) { pose(0.18f * std::sin(Pi * t * t * t), 8 * t * std::sin(12 * Pi * t)); };
    chest.chestAnimator = root.Add<Animator>();
    chest.chestAnimator->timeBase = TimeBase::Unscaled;
    chest.chestAnimator->Add(ResetClip, {.pose = [pose](float) { pose(0, 0); }})
        .Add(JuicyClip, {.seconds = 1.2f, .pose = hop, .loop = true})
        .Add(OpenClip, {.seconds = 1, .pose = rattle, .cues = {{0.9f, [&chest] { chest.BurstOpen(); }}}});
    return chest;
}

void PopupChest::Reset() {
    picture->SetArt("icons/chest");
    halo->SetActive(false);
    chestAnimator->SetTrigger(ResetClip);
}

void PopupChest::PlayJuicy() {
    chestAnimator->SetTrigger(JuicyClip);
}

void PopupChest::Open() {
    chestAnimator->SetTrigger(OpenClip);
}

void PopupChest::BurstOpen() {
    picture->SetArt("icons/chest_open");
    halo->SetActive(true);
    burst->Play();
    SoundManager::PlayFX(SoundFX::SOUND_CHEST_OPEN);
}

}  // namespace Gonflo
