/*
 * Builds the row of upgrade cards and keeps each card in step with its upgrade, the coin balance
 * and the present scene's manager. A change of any of these ends in Refresh, which decides between
 * the coin and the video button and rewrites the labels. Both ways of buying call Upgrade on the
 * shared config, whose onValueChanged event brings the card back to Refresh. Update handles what
 * no event here announces: whether a video is ready, and when to wobble.
 */
#include "economy/upgrades/incremental_button.h"

#include "economy/currency/skip_it_component.h"
#include "economy/rewards/daily/reward_dressing.h"
#include "economy/upgrades/incremental_manager.h"
#include "economy/upgrades/upgrades.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout_check.h"
#include "framework/audio/sound_manager.h"
#include "framework/haptics/haptic_helper.h"
#include "framework/localization/qz_localization_manager.h"
#include "gameplay/flow/score/current_level.h"
#include "gameplay/timed/time_level_counter.h"
#include "gameplay/timed/time_level_ui_switcher.h"
#include "publisher/publisher.h"
#include "startup/config/ab_test_handler.h"
#include "startup/feature_switches.h"
#include "startup/telemetry/qz_analytics.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr int FirstLevel = 2;
constexpr float WobbleInterval = 5;
constexpr float CardSpacing = 14;
constexpr float CardMargin = 12;
constexpr float MedalSize = 108;
/// Still readable on the smallest cards, where a banner narrows the band under the room.
constexpr float ValueSize = 42;

// The switch for the rework counts only while the test as a whole is enabled.
bool IsReworked() {
    const BrassfoldMasterTest& master = ABTestHandlerSO::Instance().brassfoldMaster;
    return master.isEnabled && master.isSagaRework;
}

std::string Described(const IncrementalConfig& config, float amount) {
    return fmt::format(fmt::runtime(config.desc), fmt::format("{:g}", amount));
}

}  // namespace

Object& IncrementalButton::BuildRow(Object& root) {
    Object& rows = AddUi(root, "Upgrades", Place::Fill().Pivot(Anchor::Bottom));
    auto& gate = root.Add<MinLevelValidator>();
    gate.level = FirstLevel;
    gate.rootsToDisable = {rows};

    auto& looks = rows.Add<UpgradeBtnsSwitch>();
    // Each tone gets a full set of cards, hidden at first, so one upgrade has three cards that
    // listen to the same config.
    for (const Tone& tone : {Tone::Paper, Tone::Blue, Tone::Purple}) {
        Object& row = Kit::Row(rows, "Row", CardSpacing).Hidden();
        looks.variants.emplace_back(row);
        // The config's id becomes the name of the card's object, which Celebrate reports as the
        // source of a click.
        for (IncrementalConfig& config : Upgrades::Instance().Active()) Build(AddUi(row, config.id), config, tone);
    }
    return rows;
}

void IncrementalButton::Build(Object& root, IncrementalConfig& config, const Tone& tone) {
    auto& card = root.Add<IncrementalButton>();
    // Set before AddLabels and AddButtons, which read it. In the same way, AddButtons has to run
    // before rvButton is handed to offerReference.
    card.config = config;
    Slab& slab = *Kit::Card(root, "Card", {}).Fill();
    slab.tone = tone;
    slab.radius = 36;
    slab.lip = 10;
    root.Add<PointerEvents>().clicked.Subscribe(card, [&card](const Pointer&) { card.OnCardClicked(); });
    card.AddLabels(tone);
    card.AddButtons();
    card.offerReference = root.Add<SkipItReferenceComponent>();
    card.offerReference->skipItComponent = card.rvButton;
    card.upgradeFX = RewardDressing::AddBurst(root);

    config.onValueChanged.Subscribe(card, &IncrementalButton::Refresh);
    // The row over the level outlasts each scene's manager.
    Use<Scenes>().loaded.Subscribe(card, [&card](int) { card.Connect(); });
}

void IncrementalButton::AddLabels(const Tone& tone) {
    const bool isPaper = tone == Tone::Paper;
    const TextStyle style = isPaper ? Type::Plain(40) : Type::Outlined(40, Color::White, tone.lip);
    const Color gain = isPaper ? Palette::Green : Palette::Yellow;
    const auto line = [](float fromTop) { return Place::TopBar(48).Inset({CardMargin, 0}).Offset(0, -fromTop); };

    // The offset is 52 - 108 / 2 = -2: the centre lies just under the card's top edge, and the
    // upper half of 54 ends 52 above it, as MedalRise promises.
    Object& medal = Kit::Panel(object, "Medal", Vec2(MedalSize), Palette::Lilac, Box::Round)
                        .At(Anchor::Top, 0, MedalRise - MedalSize / 2);
    medal.Require<Box>().Border(6, Color::White);
    medal.Add<LaidOutFace>().what = "the upgrade's medal";
    const Ref<Image> icon = Kit::Icon(medal, "Icon", config->icon.Name(), 84);
    level = Kit::Tag(medal, "Level", "", Palette::Pink).Size(62, 48).At(Anchor::Right, 14, -14);
    title = Kit::Text(object, "Title", "", style).Placed(line(52));

    Object& change = Kit::Row(object, "Change", 8).Placed(line(96));
    currentValue = Kit::Text(change, "Now", "", style.Sized(ValueSize)).Fill();
    arrow = Kit::Icon(change, "Arrow", "glyphs/next", 26, gain).Root();
    nextValue = Kit::Text(change, "Next", "", style.Sized(ValueSize).Colored(gain)).Fill();

    if (config == &Upgrades::Instance().Moves()) {
        // Where the level's clock takes the place of the moves, nothing writes the next value: it says what each
        // upgrade adds to the clock.
        nextValue->SetText(Described(*config, TimeLevelCounter::SecondsPerUpgrade) + "s");
        auto& switcher = object.Add<TimeLevelUISwitcher>();
        switcher.newTitle = "Time";
        switcher.moveTitles = {title};
        switcher.moveIcons = {icon};
    }
}

void IncrementalButton::AddButtons() {
    const std::string name = "Upgrade" + config->text;
    // Both buttons get this same place, since Refresh shows one of them at a time.
    const Place foot = Place::BottomBar(86).Inset({CardMargin, 0}).Offset(0, 18);
    coinButton = Kit::PriceButton(object, name, "", 0).Placed(foot).OnClick(*this, &IncrementalButton::NormalBuy);
    // A button that cannot be pressed leaves the touch to the card, which shakes.
    coinButton->hitFilter = [this](Vec2) { return config->CanUpgrade(); };

    rvButton = SkipItComponent::Build(
        AddUi(object, "Video", foot),
        {name, Translate("FREE"), "Incremental" + config->id, TrackingConverters::Convert(config->id, true)});
    rvButton->skipItButton->SetText(std::to_string(SkipItComponent::SKIP_IT_COST));
    rvButton->onRvWatchCallback.Subscribe(*this, &IncrementalButton::ApplyReward);
}

void IncrementalButton::Connect() {
    if (IncrementalManager* manager = IncrementalManager::Instance()) {
        // Connect runs on each enabling and each scene load, often with the same manager. Without
        // this step the card could be subscribed twice.
        manager->onMoneyChanged.Unsubscribe(*this);
        manager->onMoneyChanged.Subscribe(*this, &IncrementalButton::Refresh);
    }
    Refresh();
}

void IncrementalButton::Refresh() {
    const IncrementalManager* manager = IncrementalManager::Instance();
    // Between scenes there may be no manager; the card then keeps its last state until Connect
    // runs again.
    if (!manager) return;
    // At the last level no video is offered, so the coin button shows. It has no price there,
    // reads MAX and cannot be pressed, as CanUpgrade is false.
    const bool isMaxed = config->IsAtLastLevel();
    const bool costsVideo =
        !isMaxed && (IncrementalManager::IsRVLevel(*config) || manager->CanRVUpgradeWhenNoCash(*config));
    rvButton->object.SetActive(costsVideo);
    coinButton->object.SetActive(!costsVideo);

    const bool hasPrice = !isMaxed && config->UpgradeCost() > 0;
    coinButton->SetText(hasPrice ? "" : Translate("MAX"));
    coinButton->SetPrice(hasPrice ? std::optional(config->UpgradeCost()) : std::nullopt);
    coinButton->SetInteractable(config->CanUpgrade());

    RefreshLabels();
    TryCheckLevelIndexRequirenmentEnableButton();
}

void IncrementalButton::RefreshLabels() {
    title->SetText(Translate(IsReworked() ? config->GetName() : config->text));
    level->object.SetActive(IsReworked() && config->CurrentLevel() > 0);
    level->SetValue(config->CurrentLevel());

    // AddLabels gives a switcher to the card of the moves upgrade alone, so other cards get null
    // here.
    auto* switcher = object.Get<TimeLevelUISwitcher>();
    const bool sellsTime = switcher && TimeLevelCounter::ReplacesMoves();
    const bool hasNext = !config->IsAtLastLevel();
    if (sellsTime) {
        switcher->SwitchToTargetTitleAndIcon();
        // What the level's clock gains from the upgrade now; the next value stays as the card was made.
        const float seconds = float(config->CurrentLevel()) * TimeLevelCounter::SecondsPerUpgrade;
        currentValue->SetText(Described(*config, seconds) + "s");
        // Leaves before nextValue is written, which would replace the seconds that AddLabels put
        // there.
        return;
    }
    currentValue->SetText(Described(*config, config->Evaluate(0)));
    nextValue->SetText(Described(*config, config->Evaluate(1)));
    // At the last level there is no next value to point to, so the arrow and the value are hidden
    // together.
    for (Object* part : {arrow.Get(), &nextValue->object}) part->SetActive(hasNext);
}

void IncrementalButton::TryCheckLevelIndexRequirenmentEnableButton() {
    const bool highlight = config->CurrentLevel() == 0 && CurrentLevel::Get() == config->levelIndexRequiredToDisplay;
    // Refresh calls this on each change of the balance, and starting over each time would make the
    // pulse jump.
    if (highlight && scaleTween.IsAlive()) return;
    scaleTween.Kill();
    // A pulse killed halfway leaves the card at a scale between 1 and 1.1, so it is put back
    // before a new one starts.
    transform.SetLocalScale(1);
    if (highlight) scaleTween = Tweens::Scale(transform, HighlightScale, 0.5f).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void IncrementalButton::Update() {
    if (rvButton->object.ActiveSelf())
        rvButton->rvButton->SetInteractable(Publisher::Instance().IsRewardedVideoAvailable());
    if (!IsReworked() || !config->CanUpgrade()) return;
    // The timer stands still while the upgrade cannot be bought and is not cleared. A card that
    // had counted to 4 wobbles after one more second once it can be bought again.
    wobbleTimer += Time::Delta();
    if (wobbleTimer >= WobbleInterval) PlayWobble();
}

// Killed halfway, a punch would leave the card crooked for the rest of the run.
void IncrementalButton::PlayWobble() {
    wobbleTimer = 0;
    Tweens::PunchRotation(transform, {0, 0, -5}, 0.5f).SurviveKillAll();
}

// With no offer to take, the touch goes to PlayAggressiveShake, which ignores it when the upgrade
// can be bought.
void IncrementalButton::OnCardClicked() {
    // A free upgrade is what the card is about, so a touch on it takes the offer, if it can be taken now.
    const bool offers =
        rvButton->object.ActiveInTree() && (rvButton->rvButton->IsUsable() || rvButton->skipItButton->IsUsable());
    offers ? offerReference->InvokeSkipItCallback() : PlayAggressiveShake();
}

void IncrementalButton::PlayAggressiveShake() {
    if (!IsReworked() || config->CanUpgrade()) return;
    Tweens::PunchRotation(transform, {0, 0, -10}, 0.4f, 20).SurviveKillAll();
    HapticHelper::Failure();
}

void IncrementalButton::NormalBuy() {
    if (config->CanUpgrade()) {
        // Paid before the upgrade, because UpgradeCost follows the level. With prices 100 and 200,
        // paying afterwards at level 0 would take 200 instead of 100.
        IncrementalManager::UseMoney(config->UpgradeCost(), {TrackingConverters::Convert(config->id, true)});
        config->Upgrade();
        if (IsReworked()) HapticHelper::Success();
    }
    Celebrate("NormalBuy");
}

void IncrementalButton::ApplyReward() {
    IncrementalManager& manager = *IncrementalManager::Instance();
    // The offer for players short of coins is used up here, but a level that is sold for a video
    // anyway leaves it alone. This has to be asked before Upgrade: level 2 is such a level and
    // level 3 is not.
    if (!IncrementalManager::IsRVLevel(*config)) manager.canRVUpgradeWithoutCoins = false;
    config->Upgrade();
    // No coins have moved, but the cards of the other upgrades listen to this event and not to
    // this config's, and their video offers depend on the flag above.
    manager.onMoneyChanged.Raise();
    Celebrate("RVBuy");
}

void IncrementalButton::Celebrate(const char* rvState) {
    SoundManager::PlayFX(config->sound);
    upgradeFX->Play();
    QZAnalytics::TrackCustomEvent(
        "Click",
        Json::Object({{"source", "Incremental " + object.name}, {"level", CurrentLevel::Get()}, {"RvState", rvState}}),
        "custom");
}

void MinLevelValidator::OnEnable() {
    // Compares with >=, so a gate of 2 hides its objects at level 1 and shows them from level 2
    // on.
    for (Object* root : rootsToDisable) root->SetActive(CurrentLevel::Get() >= level);
}

}  // namespace Gonflo
