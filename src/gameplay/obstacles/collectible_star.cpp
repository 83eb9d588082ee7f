/*
 * Builds a coin reward and pays it out at most once. A loose one is collected when something on
 * the balloon layer enters its trigger, and the one in a chest by a direct call to Collect.
 * Collect marks it as taken, raises the coin events and hides it, then credits the coins and sends
 * them flying.
 */
#include "gameplay/obstacles/collectible_star.h"

#include "economy/currency/currency_manager.h"
#include "economy/currency/reward_manager.h"
#include "engine/physics/colliders.h"
#include "framework/events/game_events.h"
#include "framework/haptics/haptic_helper.h"
#include "gameplay/balloons/effects/balloon_coins.h"
#include "gameplay/flow/room/level_end.h"
#include "gameplay/obstacles/piece_art.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/constants.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float Diameter = 1.1f;

}  // namespace

CollectibleStar& CollectibleStar::Build(Object& root, int amount, bool isChest) {
    root.SetLayer(LayersInt::SURFACE);
    auto& star = root.Add<CollectibleStar>();
    star.amount = amount;
    star.isChest = isChest;
    // A loose single coin goes without its number; a chest shows it even for 1.
    star.showText = isChest || amount > 1;
    if (!isChest) root.Add<CircleCollider2D>(Diameter / 2).SetTrigger(true);

    SpriteRenderer& coin = PieceArt::AddSprite(root, "icons/coin", Vec2(Diameter), {isChest ? -0.85f : 0, 0});
    coin.castShadows = true;
    star.icon = coin.object;
    star.text = isChest ? PieceArt::AddNumber(root, {1.8f, 0.85f}, Theme::Palette::Ink, {0.65f, 0})
                        : PieceArt::AddNumber(root, {1.4f, 0.5f}, Theme::Palette::Ink, {0.3f, -0.5f});
    star.text->SetTextColor(Theme::Palette::Yellow);
    return star;
}

void CollectibleStar::Awake() {
    UpdateText();
}

void CollectibleStar::Start() {
    if (!object.GetInParents<LevelEnd>()) object.Destroy();
}

// Awake calls this once. Code that changes `amount` or `showText` afterwards must call it again,
// or the old text stays.
void CollectibleStar::UpdateText() {
    text->SetText(fmt::format("+{}", amount));
    text->object.SetActive(showText);
}

void CollectibleStar::HideRewards() {
    text->object.SetActive(false);
    icon->SetActive(false);
}

void CollectibleStar::OnTriggerEnter(const Contact2D& contact) {
    if (contact.other.object.Layer() == LayersInt::BALLOON) Collect();
}

bool CollectibleStar::Collect(std::function<void()> callback) {
    // The flag is set before anything else, so a second balloon that enters the trigger finds the
    // star taken and pays nothing.
    if (std::exchange(isCollected, true)) return false;
    HapticHelper::MediumImpact();
    // Listeners hear one event for each coin, so 3 coins raise it three times. This happens before
    // the early return below, so it also holds for a chest whose coins are not paid here.
    for (int i = 0; i < amount; ++i) Framework::Events().onCollectCoinEvent.Raise();
    object.SetActive(false);

    // The chest popup hands out a reward of its own.
    if ((isChest && ABTestHandlerSO::Instance().NEW_CHEST_POPUP) || amount <= 0) return false;

    RewardManager::DoCollectCoins(amount);
    // The balance is credited before the flight starts and so does not depend on the coins
    // landing.
    CurrencyManager::Instance()->AddCoins(amount, TransactionInfo::FromLevel);
    return BalloonCoins::Fly(amount, icon->transform.Position(), {.onLanded = std::move(callback)});
}

}  // namespace Gonflo
