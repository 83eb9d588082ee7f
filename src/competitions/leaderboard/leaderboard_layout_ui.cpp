#include "competitions/leaderboard/leaderboard_layout_ui.h"

#include "competitions/leaderboard/nickname_manager.h"
#include "engine/ui/canvas/rect_clip.h"
#include "engine/ui/layout_check.h"

using namespace Engine;

namespace Gonflo {

LeaderboardLayoutUI::LeaderboardLayoutUI(RectTransform& view, const LeaderboardData& data,
                                         const LeaderboardRankLogic& rankLogic)
    : view(view), data(data), rankLogic(rankLogic) {
    slotParent = AddUi<RectClip>(view.object, "Contestants").object;
    AddSlots(data.slotCount - 1);
    playerSlot = LeaderboardPlayerSlot::Build(AddUi(view.object, "Player"), true);
    // The player's row climbs over the others to its new rank.
    playerSlot->object.Add<DeclaredOverlap>().over = slotParent;
}

LeaderboardLayoutUI::Slots LeaderboardLayoutUI::SlotsFrom(int rank) const {
    return {std::ranges::find_if(slots, [&](const auto& slot) { return slot->Rank() >= rank; }), slots.end()};
}

void LeaderboardLayoutUI::Fill(const LeaderboardPlayerInfo& playerInfo) {
    const int playerRank = rankLogic.playerRank;
    const int rowsAbove = playerRank > data.playerSlotIndex ? data.playerSlotIndex : 0;
    const int rowsInView = int((view.Height() + data.margin) / Pitch());
    const int rowsShownAbove = std::min(rowsAbove, rowsInView / 2);
    const float playerDepth = data.margin / 2 + Pitch() * float(rowsShownAbove);

    playerSlot->Initialize(playerInfo);
    playerSlot->Refresh(playerRank, rankLogic.data);
    playerSlot->UpdateScore(rankLogic.previousScore);
    playerSlot->SetDepth(playerDepth);

    // A view that a tall screen makes taller shows more rows than the list was made with, and one more waits below it.
    AddSlots(rowsAbove + rowsInView - rowsShownAbove);

    int offset = -rowsAbove;
    for (LeaderboardPlayerSlot* slot : slots) {
        if (offset == 0) ++offset;
        InitNonPlayerSlot(*slot, playerDepth + Pitch() * float(offset), playerRank + offset);
        ++offset;
    }
}

void LeaderboardLayoutUI::AddSlots(int contestants) {
    while (int(slots.size()) < contestants)
        slots.emplace_back(LeaderboardPlayerSlot::Build(AddUi(*slotParent, "Contestant"), false));
}

void LeaderboardLayoutUI::SwitchLastSlotIndex() {
    const LeaderboardPlayerSlot& top = *slots.front();
    const int rank = std::min(top.Rank(), rankLogic.playerRank) - 1;
    if (rank < LeaderboardConst::FirstRank) return;
    InitNonPlayerSlot(*slots.back(), top.Depth() - Pitch(), rank);
    std::rotate(slots.begin(), slots.end() - 1, slots.end());
}

void LeaderboardLayoutUI::DemoteOvertaken() {
    for (LeaderboardPlayerSlot* slot : SlotsFrom(rankLogic.newRank))
        if (slot->Rank() < rankLogic.playerRank) slot->Refresh(slot->Rank() + 1, rankLogic.data);
}

void LeaderboardLayoutUI::RefreshPlayerRank() {
    playerSlot->Refresh(rankLogic.newRank, rankLogic.data);
    playerSlot->OnValidation();
}

void LeaderboardLayoutUI::InitNonPlayerSlot(LeaderboardPlayerSlot& slot, float depth, int rank) const {
    std::vector<std::string> listed;
    for (const LeaderboardPlayerSlot* row : slots) listed.push_back(row->PlayerName());
    // The rows that a tall view adds draw from a generator of their own, the same for a rank each time, so that the
    // screen's shape changes nothing else that the game draws.
    const bool isAdded = std::ranges::find_if(slots, [&](const auto& row) { return &*row == &slot; }) - slots.begin() >=
                         data.slotCount - 1;
    Random ownDraws{std::uint64_t(rank)};
    Random& random = isAdded ? ownDraws : Random::Shared();
    slot.Initialize({NicknameManager::Instance().RandomName(listed, &random), random.Pick(data.flagPool)});
    slot.Refresh(rank, rankLogic.data);
    slot.SetDepth(depth);
}

}  // namespace Gonflo
