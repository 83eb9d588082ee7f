#include "economy/upgrades/incremental_button.h"

#include "economy/currency/skip_it_component.h"
#include "economy/rewards/daily/reward_dressing.h"
#include "economy/upgrades/incremental_manager.h"
#include "economy/upgrades/upgrades.h"
#include "engine/tween/tweens.h"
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

bool IsReworked() {
    const BrassfoldMasterTest& master = ABTestHandlerSO::Instance().brassfoldMaster;
    return master.isEnabled && master.isSagaRework;
}

std::string Described(const IncrementalConfig& config, float amount) {
    return fmt::format(fmt::runtime(config.desc), fmt::format("{:g}", amount));
}

}  // namespace

void IncrementalButton::BuildRow(Object& root) {
    Object& rows = AddUi(root, "Upgrades");
    auto& gate = root.Add<MinLevelValidator>();
    gate.level = FirstLevel;
    gate.rootsToDisable = {rows};

    auto& looks = rows.Add<UpgradeBtnsSwitch>();
    for (const Tone& tone : {Tone::Gold, Tone::Green, Tone::Purple}) {
        Object& row = Kit::Row(rows, "Row", 15).Hidden();
        looks.variants.emplace_back(row);
        for (IncrementalConfig& config : Upgrades::Instance().Active())
            Build(AddUi(row, config.id, Place::Center().Size(210, 236)), config, tone);
    }
}

void IncrementalButton::Build(Object& root, IncrementalConfig& config, const Tone& tone) {
    auto& card = root.Add<IncrementalButton>();
    card.config = config;
    Kit::Card(root, "Card", {}).Fill()->radius = 34;
    root.Add<PointerEvents>().clicked.Subscribe(card, [&card](const Pointer&) { card.PlayAggressiveShake(); });
    card.title = Kit::Text(root, "Title", "", Type::Plain(32)).Width(186).At(Anchor::Top, 0, -30);
    const Ref<Image> icon = Kit::Icon(root, "Icon", config.icon.Name(), 72).At(Anchor::TopLeft, 48, -92);
    if (&config == &Upgrades::Instance().Moves()) {
        auto& switcher = root.Add<TimeLevelUISwitcher>();
        switcher.moveTitles = {card.title};
        switcher.moveIcons = {icon};
    }
    card.value = Kit::Text(root, "Value", "", Type::Plain(30).Wrapped()).Size(112, 76).At(Anchor::TopRight, -66, -92);

    const std::string name = "Upgrade" + config.text;
    const Place foot = Place::Bottom(0, 62).Size(186, 80);
    card.coinButton =
        Kit::PriceButton(root, name, "", 0, tone).Placed(foot).OnClick(card, &IncrementalButton::NormalBuy);
    card.rvButton = SkipItComponent::Build(AddUi(root, "Video", foot),
                                           {name, QZLocalizationManager::Translate("FREE"), "Incremental" + config.id,
                                            TrackingConverters::Convert(config.id, true)});
    card.rvButton->onRvWatchCallback.Subscribe(card, &IncrementalButton::ApplyReward);
    card.upgradeFX = RewardDressing::AddBurst(root);

    config.onValueChanged.Subscribe(card, &IncrementalButton::Refresh);
    // The row over the level outlasts each scene's manager.
    Use<Scenes>().loaded.Subscribe(card, [&card](int) { card.Connect(); });
}

void IncrementalButton::Connect() {
    if (IncrementalManager* manager = IncrementalManager::Instance()) {
        manager->onMoneyChanged.Unsubscribe(*this);
        manager->onMoneyChanged.Subscribe(*this, &IncrementalButton::Refresh);
    }
    Refresh();
}

void IncrementalButton::Refresh() {
    const IncrementalManager* manager = IncrementalManager::Instance();
    if (!manager) return;
    const bool isMaxed = config->IsAtLastLevel();
    const bool costsVideo =
        !isMaxed && (IncrementalManager::IsRVLevel(*config) || manager->OffersVideoForLackOfCoins(*config));
    rvButton->object.SetActive(costsVideo);
    coinButton->object.SetActive(!costsVideo);

    const bool hasPrice = !isMaxed && config->UpgradeCost() > 0;
    coinButton->SetText(hasPrice ? "" : QZLocalizationManager::Translate("MAX"));
    coinButton->SetPrice(hasPrice ? std::optional(config->UpgradeCost()) : std::nullopt);
    coinButton->SetInteractable(config->CanUpgrade());
    // A button that cannot be pressed leaves the touch to the card, which shakes.
    coinButton->hitFilter = [this](Vec2) { return config->CanUpgrade(); };

    const std::string name = QZLocalizationManager::Translate(IsReworked() ? config->GetName() : config->text);
    title->SetText(IsReworked() && config->CurrentLevel() > 0 ? fmt::format("{} {}", name, config->CurrentLevel())
                                                              : name);
    if (auto* switcher = object.Get<TimeLevelUISwitcher>(); switcher && TimeLevelCounter::ReplacesMoves())
        switcher->SwitchToTargetTitleAndIcon();
    value->SetText(ValueText());
    TryCheckLevelIndexRequirenmentEnableButton();
}

std::string IncrementalButton::ValueText() const {
    if (config == &Upgrades::Instance().Moves() && TimeLevelCounter::ReplacesMoves())
        return Described(*config, float(config->CurrentLevel()) * 2 + 2) + "s";
    const std::string present = Described(*config, config->Evaluate(0));
    return config->IsAtLastLevel() ? present
                                   : fmt::format("{}\n<color=#2fb24c>> {:g}</color>", present, config->Evaluate(1));
}

void IncrementalButton::TryCheckLevelIndexRequirenmentEnableButton() {
    const bool highlight = config->CurrentLevel() == 0 && CurrentLevel::Get() == config->levelIndexRequiredToDisplay;
    if (highlight && scaleTween.IsAlive()) return;
    scaleTween.Kill();
    transform.SetLocalScale(1);
    if (highlight) scaleTween = Tweens::Scale(transform, 1.1f, 0.5f).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void IncrementalButton::Update() {
    if (rvButton->object.ActiveSelf())
        rvButton->rvButton->SetInteractable(Publisher::Instance().IsRewardedVideoAvailable());
    if (!IsReworked() || !config->CanUpgrade()) return;
    wobbleTimer += Time::Delta();
    if (wobbleTimer < WobbleInterval) return;
    wobbleTimer = 0;
    Tweens::PunchRotation(transform, {0, 0, -5}, 0.5f);
}

void IncrementalButton::PlayAggressiveShake() {
    if (!IsReworked() || config->CanUpgrade()) return;
    Tweens::PunchRotation(transform, {0, 0, -10}, 0.4f, 20);
    HapticHelper::Failure();
}

void IncrementalButton::NormalBuy() {
    if (config->CanUpgrade()) {
        IncrementalManager::UseMoney(config->UpgradeCost(), {TrackingConverters::Convert(config->id, true)});
        config->Upgrade();
        if (IsReworked()) HapticHelper::Success();
    }
    Celebrate("NormalBuy");
}

void IncrementalButton::ApplyReward() {
    IncrementalManager& manager = *IncrementalManager::Instance();
    if (!IncrementalManager::IsRVLevel(*config)) manager.canRVUpgradeWithoutCoins = false;
    config->Upgrade();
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
    for (Object* root : rootsToDisable) root->SetActive(CurrentLevel::Get() >= level);
}

}  // namespace Gonflo
