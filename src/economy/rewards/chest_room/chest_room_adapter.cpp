/*
 * Runs a visit to the chest room, from a full set of keys to the closing callback. `Show` shuffles
 * one reward for each chest and resets the chests; a tap spends a key, and the opened chest takes
 * the next reward from the end of the list. When the keys run out the video and decline buttons
 * come up, and when the rewards run out the room closes by itself. Both of those waits share the
 * `waiting` handle, which is stopped on a refill and on hiding.
 */
#include "economy/rewards/chest_room/chest_room_adapter.h"

#include "economy/rewards/chest/daily_reward_chest.h"
#include "economy/rewards/chest_room/key_area.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_tweens.h"
#include "framework/localization/qz_localization_manager.h"
#include "framework/utility/random/qz_random.h"
#include "publisher/publisher.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr int SortingOrder = 6000;
constexpr float FadeSeconds = 0.5f;
constexpr float ChestStagger = 0.1f;
constexpr float NoThanksDelay = 3;
constexpr float ClosingDelay = 1;
/// With the best reward, one for each chest.
constexpr std::array<int, ChestRoomAdapter::ChestsMax - 1> CoinRewards{10, 10, 15, 15, 20, 25, 30, 50};

RewardInfo BestReward() {
    return {Sprite("icons/coins"), 200};
}

}  // namespace

ChestRoomAdapter& ChestRoomAdapter::Build(Object& root) {
    Kit::Canvas(root, SortingOrder);
    auto& room = root.Add<ChestRoomAdapter>();
    // Everything visible hangs below this child. Hiding it leaves the root and this component
    // active.
    Object& view = AddUi(root, "View");
    room.canvasGroup = view.Add<CanvasGroup>();
    Kit::Dim(view, Palette::Ink);
    Kit::Sunburst(view, 2200, Color::White.WithAlpha(0.08f));
    Kit::Ribbon(view, "Title", Translate("Chest room"), Tone::Gold).At(Anchor::Center, 0, 790);

    Object& best =
        Kit::Panel(view, "BestRewardArea", {560, 140}, Palette::SoftInk, Box::Round).At(Anchor::Center, 0, 600);
    Kit::Heading(best, "Text", Translate("Best prize")).Width(340).At(Anchor::Center, -70, 0);
    AddUi<Image>(best, "Icon", Place::Right(-110, 4).Size(150), BestReward().sprite);

    room.AddChests(view);
    room.keyArea = KeyArea::Build(AddUi(view, "KeyArea", Place::Center(0, -520).Height(130)));
    room.rvButton = Kit::VideoButton(view, "MoreKeys", fmt::format(fmt::runtime(Translate("+{0} keys")), KeysMax))
                        .At(Anchor::Center, 0, -700)
                        .OnClick(room, &ChestRoomAdapter::OnRVClicked)
                        .Root();
    room.noThanksButton = Kit::TextButton(view, "Decline", Translate("No thanks"))
                              .At(Anchor::Center, 0, -860)
                              .OnClick(room, &ChestRoomAdapter::Hide)
                              .Root();
    view.SetActive(false);
    return room;
}

void ChestRoomAdapter::AddChests(Object& parent) {
    Object& grid = Kit::Grid(parent, "ChestArea", Vec2(310), 3, 0).Placed(Place::Center(0, 40).Size(930));
    for (int number = 1; number <= ChestsMax; ++number) {
        DailyRewardChest& chest = DailyRewardChest::Build(AddUi(grid, "Slot"), number);
        chest.picked.Subscribe(*this, [this, &chest] { OnChestPicked(chest); });
        chest.opened.Subscribe(*this, [this, &chest] { OnChestOpened(chest); });
        chests.emplace_back(chest);
    }
}

void ChestRoomAdapter::Show(const Tracked& owner, std::function<void()> onClose) {
    // The room is reused, so the last visitor's callback has to go before the new one is added.
    closed.Clear();
    if (onClose) closed.Subscribe(owner, std::move(onClose));
    rewardsLeft = {BestReward()};
    for (const int coins : CoinRewards) rewardsLeft.push_back({Sprite("icons/coin"), coins});
    // No chest owns a reward beforehand. The shuffled order is dealt out in the order in which the
    // chests finish opening.
    QZRandom::Shuffle(rewardsLeft);

    canvasGroup->object.SetActive(true);
    canvasGroup->alpha = 0;
    Tweens::Fade(*canvasGroup, 1, FadeSeconds).SetEase(Ease::Linear);
    for (std::size_t i = 0; i < chests.size(); ++i) chests[i]->SetUp(ChestStagger * float(i));
    FillUpKeys();
}

void ChestRoomAdapter::Hide() {
    // A second call finds the view inactive and returns, so `closed` is raised once a visit.
    if (!canvasGroup->object.ActiveSelf()) return;
    waiting.Stop();
    canvasGroup->object.SetActive(false);
    closed.Raise();
}

void ChestRoomAdapter::FillUpKeys() {
    // Stops a pending `ShowButtons`, which would otherwise bring up the decline button after the
    // keys have been refilled.
    waiting.Stop();
    rvButton->SetActive(false);
    noThanksButton->SetActive(false);
    keyArea->SetKeys(KeysMax);
}

void ChestRoomAdapter::OnChestPicked(DailyRewardChest& chest) {
    // The open check comes first so that tapping an open chest costs no key. Without a key left
    // the chest stays shut.
    if (!chest.IsOpen() && keyArea->UseAKey()) chest.OpenChest(false);
}

void ChestRoomAdapter::OnChestOpened(DailyRewardChest& chest) {
    chest.ShowContent(rewardsLeft.back().sprite, rewardsLeft.back().amount);
    rewardsLeft.pop_back();
    // A chest counts as open from the tap, not from the end of its clip. If the last chests are
    // still opening, rewards remain but no more keys are offered.
    const bool anyShut = std::ranges::any_of(chests, [](const DailyRewardChest* each) { return !each->IsOpen(); });
    // Three chests tapped in quick succession all finish with no key left. The first brings up the
    // video button, and the other two see it active and start no second wait.
    if (rewardsLeft.empty())
        waiting = StartRoutine(HideShortly());
    else if (anyShut && !keyArea->IsAKeyAvailable() && !rvButton->ActiveSelf())
        waiting = StartRoutine(ShowButtons());
}

Routine ChestRoomAdapter::ShowButtons() {
    rvButton->SetActive(true);
    // The video stands alone for three seconds before the player can decline.
    co_await RealSeconds(NoThanksDelay);
    noThanksButton->SetActive(true);
}

Routine ChestRoomAdapter::HideShortly() {
    co_await RealSeconds(ClosingDelay);
    Hide();
}

void ChestRoomAdapter::OnRVClicked() {
    const auto onComplete = [this](bool success) {
        // An unfinished video gives no keys and leaves the buttons in place.
        if (success) FillUpKeys();
    };
    Publisher::Instance().ShowRewardedVideo(*this, onComplete, "ChestRoom");
}

}  // namespace Gonflo
