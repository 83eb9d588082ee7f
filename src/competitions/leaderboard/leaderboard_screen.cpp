#include "competitions/leaderboard/leaderboard_screen.h"

#include "competitions/leaderboard/leaderboard_layout.h"
#include "framework/localization/qz_localization_manager.h"
#include "gameplay/flow/score/scores.h"
#include "theme/kit.h"
#include "theme/widgets/tall_growth.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr int Rows = 9;
constexpr Engine::Vec2 CardSize{880, 1320};
/// To fit between the top bar and the tabs on the lowest screen.
constexpr float CardScale = 0.9f;
/// What the card, grown on a tall screen, keeps clear of the sides.
constexpr float SideMargin = 40;

}  // namespace

LeaderboardScreen& LeaderboardScreen::Build(Object& root) {
    auto& screen = root.Add<LeaderboardScreen>();
    const auto card =
        Kit::Popup(root, Translate("Leaderboard"), CardSize, Theme::Tone::Gold).At(Anchor::Center, 0, -36);
    screen.card = card.Rect();
    screen.layout = Kit::Add<LeaderboardLayout>(card, "Layout", {790, 0}).At(Anchor::Center, 0, -22);
    screen.layout->rect.SetHeight(screen.layout->HeightOf(Rows));
    // A taller screen shows more rows of the same size, as many whole ones as the height that it adds holds.
    card->object.Add<Theme::TallGrowth>(
        Theme::TallGrowth::Options{.room = RectOf(root),
                                   .width = CardSize.x * CardScale,
                                   .margin = SideMargin,
                                   .scale = CardScale,
                                   .most = 1,
                                   .height = CardSize.y * CardScale,
                                   .stretched = [ref = Ref(screen)](float more) { ref->FitRows(more); }});
    return screen;
}

void LeaderboardScreen::FitRows(float more) {
    const float pitch = layout->HeightOf(1);
    const int rows = Rows + int(more / pitch);
    if (rows == shownRows) return;
    shownRows = rows;
    card->SetHeight(CardSize.y + pitch * float(rows - Rows));
    layout->rect.SetHeight(layout->HeightOf(rows));
    if (started) Show();
}

void LeaderboardScreen::Start() {
    started = true;
    Show();
}

void LeaderboardScreen::Show() {
    layout->SetPlayerInfo({Translate("Player")});
    layout->ShowNoAnim(CumulatedScore::Get());
}

}  // namespace Gonflo
