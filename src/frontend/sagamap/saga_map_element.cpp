/*
 * Builds a level's node on the map and moves it between locked, current and done. Build lays out
 * the fixed parts, and Setup must follow to give the node its first state; Show derives the art,
 * touch, scale and halo from that state. When the map opens, SagaMapManager calls SetDone on the
 * last level won and passes the next node's Unlock as the callback, so the trail fills before the
 * next balloon opens. Pieces that come and go are handled by ShowPart.
 */
#include "frontend/sagamap/saga_map_element.h"

#include "economy/reward_haptic.h"
#include "economy/rewards/daily/reward_dressing.h"
#include "engine/tween/animator.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"
#include "framework/audio/sound_manager.h"
#include "framework/components/rotate.h"
#include "frontend/sagamap/saga_map_foot_fade.h"
#include "frontend/sagamap/saga_map_layout.h"
#include "frontend/sagamap/saga_map_manager.h"
#include "frontend/sagamap/saga_map_mini_game_entry.h"
#include "frontend/sagamap/saga_map_trail.h"
#include "frontend/screens/menu_manager_settings.h"
#include "frontend/widgets/scenes/scene_helpers.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr float BalloonSize = 156;
constexpr float CurrentScale = 1.24f;
constexpr float FillSeconds = 0.75f;
constexpr float HaloDegreesPerSecond = 12;
/// Without choke points, every this many levels has a boss.
constexpr int BossInterval = 5;
constexpr int LevelsPerLand = 10;
constexpr const char* Lands[] = {"map/island_meadow", "map/island_candy", "map/island_dunes", "map/island_snow"};

Object& AddHalo(Object& balloon) {
    Object& halo = Kit::Group(balloon, "Halo");
    halo.SetAsFirstSibling();
    Kit::Sunburst(halo, 400, Color::White.WithAlpha(0.5f)).Root().Add<Rotate>(Vec3(0, 0, -HaloDegreesPerSecond));
    Box& ring = *Kit::Panel(halo, "Ring", Vec2(BalloonSize * 1.25f), Color::White.WithAlpha(0.4f), Box::Round);
    // One run of t from 0 to 1 is a whole sine wave, between 0.94 and 1.06, so the loop repeats
    // without a jump. The ring is held by reference and lives under the same halo as the pulse.
    const auto breathe = [&ring](float t) { ring.transform.SetLocalScale(1 + 0.06f * std::sin(2 * Pi * t)); };
    Object& pulse = AddUi(halo, "Pulse");
    // Kept inactive until the clip and its default are both in place, so that activation finds
    // them ready.
    pulse.SetActive(false);
    pulse.Add<Animator>().Add("Breathe", {.seconds = 1.6f, .pose = breathe, .loop = true}).defaultClip = "Breathe";
    pulse.SetActive(true);
    return halo;
}

}  // namespace

SagaMapElement& SagaMapElement::Build(Object& root, int level) {
    auto& element = root.Add<SagaMapElement>();
    element.level = level;
    const Vec2 position = SagaMapLayout::PositionOf(level);
    RectOf(root).SetPlace(Place::Bottom(position.x, position.y).Size(SagaMapLayout::Pitch));
    element.fillingProgress = root.Add<SagaMapTrail>(SagaMapLayout::StepFrom(level));
    // Ten levels share a land, and the lands repeat: levels 1 to 10 take the first, 11 to 20 the
    // second, and 41 the first again. Levels count from 1.
    element.island = Kit::Icon(root, "Island", Lands[(level - 1) / LevelsPerLand % std::ssize(Lands)], 260)
                         .At(Anchor::Center, 0, -112)
                         .Root();

    const auto button = Kit::BareButton(root, fmt::format("Level {}", level), Vec2(BalloonSize))
                            .OnClick(element, &SagaMapElement::OnClicked);
    // A locked node is grey already, and must not fade as well.
    button->interactableChanged.Clear();
    button->hitPadding = 16;
    element.button = button;
    element.balloon = button.Root();
    // The whole node, its island, flags and trail with it, is in plain sight above the upgrade cards or out of sight.
    SagaMapFootFade::Build(root, button.Rect());
    // Has no art until Show sets it, which Setup does first.
    element.dock = button->body->Add<Image>();
    Kit::Text(*button->body, "Text", std::to_string(level), Type::Outlined(60)).Width(BalloonSize * 0.8f);
    if (IsBoss(level)) {
        // The side away from the next node. From level 5 the trail steps left, so side is 1 and
        // the crown sits 44 to the right, turned by -26.
        const float side = -Sign(SagaMapLayout::StepFrom(level).x);
        Kit::Icon(*button->body, "BossDock", "icons/crown", 92)
            .At(Anchor::Top, side * 44, 8)
            ->transform.SetLocalAngle(side * -26);
    }
    return element;
}

bool SagaMapElement::IsBoss(int level) {
    const MovesDifficultyTest& difficulty = ABTestHandlerSO::Instance().movesDifficulty;
    if (!difficulty.isEnabled || !difficulty.isChokePointMode) return level % BossInterval == 0;
    // With a first choke point of 10 and a delay of 7, the bosses are 10, 17 and 24. Level 3 gives
    // -7, which 7 divides, so the test for negatives is needed. A delay of zero or less means no
    // bosses, and is tested before the remainder to avoid dividing by zero. The wider type keeps
    // the subtraction from overflowing.
    const std::int64_t beyondFirst = std::int64_t(level) - difficulty.firstChokePoint;
    return difficulty.chokePointDelay > 0 && beyondFirst >= 0 && beyondFirst % difficulty.chokePointDelay == 0;
}

void SagaMapElement::Setup(bool isCurrent, bool isUnlocked) {
    // Current wins over unlocked. The map first passes the last level won as current: if the
    // player is on level 7, node 6 starts as current with an empty trail and node 7 is locked,
    // until SetDone and Unlock move both on.
    Show(isCurrent ? State::Current : isUnlocked ? State::Done : State::Locked);
    fillingProgress->fillAmount = isUnlocked && !isCurrent ? 1 : 0;
    if (!SagaMapMiniGameEntry::StandsAt(level)) return;
    // Built on each call, unlike the parts that ShowPart keeps, so Setup is meant to run once for
    // a node.
    Object& entry = AddUi(object, "MiniGameEntry", Place::Center(SagaMapLayout::BesideNode(level), -10));
    SagaMapMiniGameEntry::Build(entry, level, isUnlocked);
}

void SagaMapElement::Unlock(bool playFX) {
    if (playFX) {
        SoundManager::FORCEPlayFX(SoundFX::PUZZLE_Success_Guitar_2_Three_Note_Dry_stereo);
        RewardDressing::PlayBurst(object);
    } else {
        SoundManager::PlayFX(SoundFX::SOUND_TWO_NOTES_UI_KEY);
    }
    PlayRewardHaptic();
    Show(State::Current);
    // The tween runs from 0.8 up to the scale that Show has just set, so it has to come after
    // Show.
    Tweens::Scale(balloon->transform, 0.8f, 0.45f).From().SetEase(Ease::OutBack, 3).Unscaled();
}

void SagaMapElement::SetDone(std::function<void()> onComplete) {
    Show(State::Done);
    // The node looks done at once; only the trail takes time, starting from its present amount.
    Tweens::Value(*this, fillingProgress->fillAmount, 1.f, FillSeconds, [this](float amount) {
        fillingProgress->fillAmount = amount;
    }).OnComplete(*this, std::move(onComplete));
}

void SagaMapElement::OnClicked() {
    // Set on each click because LoadMiniGame leaves the mini-game mode in this same global.
    GlobalVariables::Instance().gameMode = EGameMode::NORMAL_MODE;
    SagaMapManager::Instance()->LoadLevel(level);
}

void SagaMapElement::ShowRaceFlags(bool start, bool end) {
    const auto plant = [this](const char* name, const char* art, float drawnSide) -> Object& {
        // On an outer island it turns inwards, away from the side column.
        const float side = SagaMapLayout::IsInMiddle(level) ? drawnSide : Sign(SagaMapLayout::StepFrom(level).x);
        Object& flag = Kit::Icon(object, name, art, 132).At(Anchor::Center, side * 128, -8);
        // Mirrors the art when the flag stands on the side it was not drawn for. On level 2 the
        // trail steps right, so the start flag, drawn for the left, stands at 128 with an x scale
        // of -1.
        flag.transform.SetLocalScale({side * drawnSide, 1, 1});
        return flag;
    };
    ShowPart(episodeRaceStartFlag, start, [&]() -> Object& { return plant("RaceStart", "map/flag_start", -1); });
    ShowPart(episodeRaceEndFlag, end, [&]() -> Object& { return plant("RaceEnd", "map/flag_finish", 1); });
}

void SagaMapElement::ShowChestChaseBubble(bool shown) {
    ShowPart(chestChaseBubble, shown, [this]() -> Object& {
        // The bubble leans away from the next node, and its anchor point leans back: on level 2
        // side is -1, which puts the bubble at -60 and that point at 0.65 of its width.
        const float side = -Sign(SagaMapLayout::StepFrom(level).x);
        Object& bubble = Kit::SpeechBubble(object, "ChestChaseBubble", "", {0.5f - side * 0.15f, 0})
                             .Size(160, 140)
                             .At(Anchor::Center, side * 60, 176);
        Kit::Icon(bubble, "Chest", "icons/chest", 116);
        bubble.Add<ImageBubbleActivationLogic>().activationLogic = &MenuManagerSettings::Instance().imageBubbles;
        return bubble;
    });
}

RectTransform& SagaMapElement::Balloon() const {
    return RectOf(*balloon);
}

RectTransform& SagaMapElement::Island() const {
    return RectOf(*island);
}

void SagaMapElement::Show(State state) {
    // In the order of State, whose value is the index; a new state needs its art at the same
    // position.
    constexpr const char* Docks[] = {"map/node_locked", "map/node_current", "map/node_done"};
    dock->SetArt(Docks[int(state)]);
    button->SetInteractable(state != State::Locked);
    balloon->transform.SetLocalScale(state == State::Current ? CurrentScale : 1);
    // The halo hangs from the balloon, so it grows with the balloon's scale as well.
    ShowPart(currentHalo, state == State::Current, [this]() -> Object& { return AddHalo(*balloon); });
}

void SagaMapElement::ShowPart(Ref<Object>& part, bool shown, const std::function<Object&()>& build) {
    // The reference is to the node's own field, so what is built is kept and reused. Hiding a part
    // that was never shown builds nothing.
    if (shown && !part) part = build();
    if (part) part->SetActive(shown);
}

}  // namespace Gonflo
