/*
 * Tallies coins as they are collected and plays the flights that show them, as two separate paths.
 * Collecting goes through `OnCollectCoin`, which adds to the room's count and to `coinsEarned`. A
 * flight reads `coinsEarned` or takes a made-up number, draws that many pooled `CoinUI` sprites,
 * and leaves the tally as it was. The tally is cleared by events from `Framework::Events()`, while
 * sprites in the air are taken back when a scene goes or is about to reload.
 */
#include "economy/currency/reward_manager.h"

#include "economy/currency/coin_ui.h"
#include "economy/currency/coin_ui_parent.h"
#include "economy/currency/currency_manager.h"
#include "engine/core/scenes.h"
#include "engine/platform/screen.h"
#include "framework/audio/sound_manager.h"
#include "framework/events/game_events.h"
#include "framework/haptics/haptic_helper.h"
#include "framework/pooling/pooled_template.h"
#include "gameplay/flow/manager/game_manager.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {
namespace {

// Prepooled for one full flight, since `SpawnUIReward` asks for at most this many sprites in a
// call.
const PooledTemplate<CoinUI> CoinUITemplate{
    "CoinUI", CoinUI::Build, {.prepoolTotal = RewardManager::MaxSpritesInFlight}};

/// How far from their start coins appear, as shares of the screen's width.
constexpr float TightScatter = 0.0125f;
constexpr float WideScatter = 0.25f;
constexpr float CallbackDelay = 0.15f;

}  // namespace

RewardManager& RewardManager::Build(Object& root) {
    auto& manager = root.Add<RewardManager>();
    manager.canvas = Kit::Canvas(root, FlightSortingOrder);
    // The canvas sorts above the UI frame, so with raycasts on it could take the taps meant for
    // the screens below.
    manager.canvas->raycasts = false;
    manager.coinPos = RectOf(AddUi(root, "CoinPos", Place::Center()));
    manager.corner = RectOf(AddUi(root, "Corner", Place::TopRight(-280, -96)));
    manager.coinDestination = manager.corner;

    Framework::Events().onMainSceneWillBeReload.Listen(manager, &RewardManager::OnMainSceneWillBeReloaded);
    Framework::Events().gameHasStartedEvent.Listen(manager, [&manager](bool started) {
        // The event also reports `false`, which must leave the tally alone.
        if (started) manager.coinsEarned = 0;
    });
    return manager;
}

void RewardManager::Awake() {
    // A second manager destroys its own object and stops here, before it sets up a pool or
    // subscribes to anything.
    if (Instance() != this) return object.Destroy();
    CoinUITemplate.InitPool(&object);
    Use<Scenes>().unloaded.Subscribe(*this, [this](int) { OnSceneUnloaded(); });
}

void RewardManager::SetCounter(CoinUiParent& counter) {
    // The counter is kept as well as its destination, so that `OnSceneUnloaded` can go back to it
    // after a scene has aimed the coins elsewhere.
    coinUiParent = counter;
    coinDestination = counter.destination;
}

void RewardManager::OnMainSceneWillBeReloaded() {
    coinsEarned = 0;
    CoinUITemplate.DespawnAll();
}

void RewardManager::OnSceneUnloaded() {
    // Sprites still in the air may be heading for something in the scene that has just gone, so
    // they are taken back before the destination is reset.
    CoinUITemplate.DespawnAll();
    coinDestination = coinUiParent ? coinUiParent->destination : corner;
}

// The room's count takes the plain amount, and only the level's tally is doubled: 10 coins with
// `doubleCoins` on add 10 to `coinsEarnedInPortion` and 20 to `coinsEarned`. The setting switches
// off the level's tally but not the room's. Sums stop at the limit of the type instead of wrapping
// round to a negative count.
void RewardManager::OnCollectCoin(int amount) {
    if (GameManager* game = GameManager::Instance())
        game->coinsEarnedInPortion = SaturatingAdd(game->coinsEarnedInPortion, amount);
    if (RewardManagerSettings::Instance().giveCoinsWhenLevelCompleted)
        coinsEarned = SaturatingAdd(coinsEarned, doubleCoins ? SaturatingAdd(amount, amount) : amount);
}

void RewardManager::DOCollectCoin() {
    DoCollectCoins(1);
}

void RewardManager::DoCollectCoins(int amount) {
    // Zero and negative amounts are dropped here. `OnCollectCoin` makes no such check when it is
    // called directly.
    if (RewardManager* manager = Instance(); manager && amount > 0) manager->OnCollectCoin(amount);
}

void RewardManager::AddMultiplierCoins(int amount, const TransactionInfo& info) {
    if (HapticHelper::CanHapticLONG()) SoundManager::PlayFX(SoundFX::SOUND_COIN);
    // The balance changes before the event is raised, so listeners that read the total see the new
    // one.
    CurrencyManager::Instance()->AddCoins(amount, info);
    Framework::Events().onUpdateCoinTotal.Raise();
}

void RewardManager::SpawnUICoins(const RectTransform& startT, const RectTransform& targetT, const Tracked& owner,
                                 Callback callback, bool forceStartPos, bool addToCurrency, int fakeAmount,
                                 float scaleCoef) {
    SpawnUIReward({}, startT, targetT, owner, std::move(callback), forceStartPos, addToCurrency, fakeAmount, scaleCoef);
}

void RewardManager::SpawnUIReward(const Sprite& rewardSprite, const RectTransform& startT, const RectTransform& targetT,
                                  const Tracked& owner, Callback callback, bool forceStartPos, bool addToCurrency,
                                  int fakeAmount, float scaleCoef) {
    RewardManager& manager = *Instance();
    SoundManager::PlayFX(SoundFX::PUZZLE_Success_Xylophone_2NOTES);
    if (manager.coinUiParent) manager.coinUiParent->ForceShow();
    Time::SetScale(1);

    // Sprites are capped, not coins: a tally of 120 still flies 50. A count of zero or less skips
    // the loop, and with it the callback.
    const int count = std::min(addToCurrency ? manager.coinsEarned : fakeAmount, MaxSpritesInFlight);
    for (int index = 0; index < count; ++index) {
        CoinUI::Flight flight{
            .start = forceStartPos ? startT.LocalToScreen(Vec2(0)) : Screen::Size() / 2.f,
            .scatter = Screen::Size().x * (forceStartPos ? TightScatter : WideScatter),
            .target = targetT,
            .rewardSprite = rewardSprite,
            .scaleCoef = scaleCoef,
            .index = index,
        };
        // Only the sprite with the highest index carries the callback, so it runs once per flight
        // and not once per coin.
        if (callback && index == count - 1) {
            // The flight can outlast its owner, so the owner is held by a `Ref` and looked at
            // again on landing. The delay runs on unscaled time, so a paused or slowed game does
            // not hold it up.
            flight.onLanded = [owner = Ref<const Tracked>(owner), callback] {
                if (owner) CallAfter(*owner, CallbackDelay, callback, TimeBase::Unscaled);
            };
        }
        CoinUITemplate.GetPooledInstance().Fly(std::move(flight));
    }
}

Vec3 RewardManager::WorldToUISpace(const Canvas& parentCanvas, Vec3 worldPos) {
    return parentCanvas.FromScene(worldPos);
}

}  // namespace Gonflo
