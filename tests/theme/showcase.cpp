/*
 * Builds three screens from kit widgets and fixed sample values: a map, a finished level and a
 * sampler of the remaining pieces. Each function turns the root it is given into a canvas, lays
 * the sky first and then adds bars, popups and buttons over it. They share no state and can be
 * built in any order. The showcase test counts the controls within reach on each screen, so
 * adding, removing or locking one here changes the number expected there.
 */
#include "showcase.h"

#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Showcase {
namespace {

struct Standing {
    const char* name;
    int score;
    Color color;
};

// Kept from the highest score down, because the rank shown is worked out from the position in this
// array.
constexpr Standing Standings[] = {{"Marlo", 2410, Palette::Blue},
                                  {"Juniper", 2385, Palette::Green},
                                  {"You", 2362, Palette::Pink},
                                  {"Okoro", 2340, Palette::Gold},
                                  {"Pixie", 2318, Palette::Blue}};

// Offsets are measured from the anchor with y pointing up, so from the top right corner both are
// negative.
void AddCoins(Object& root, int coins) {
    Kit::Pill(root, "Coins", "icons/coin").At(Anchor::TopRight, -176, -96)->SetValue(coins);
}

// Rank and avatar hang on the left edge, the name on the centre and the score on the right edge. A
// row of another width moves them apart or together, so the sizes here must still fit.
void AddStanding(Object& list, int rank, const Standing& standing, bool own) {
    auto row = Kit::ListRow(list, standing.name, own);
    Kit::Body(row, "Rank", Kit::Number(rank)).Size(130, 70).At(Anchor::Left, 84);
    Kit::Panel(row, "Avatar", Vec2(64), standing.color, Box::Round).At(Anchor::Left, 200);
    Kit::Body(row, "Name", standing.name).Size(260, 70).At(Anchor::Center, -26);
    Kit::Body(row, "Score", Kit::Number(standing.score)).Size(180, 70).At(Anchor::Right, -116);
}

}  // namespace

// Seven controls are within reach: the settings, the two side widgets, Play and the three tabs.
void Map(Object& root) {
    Kit::Canvas(root);
    Kit::Sky(root, Palette::MapSkyTop, Palette::MapSkyBottom);
    Kit::Panel(root, "Header", {}, Palette::Ink.WithAlpha(0.28f), 0).Placed(Place::TopBar(184));
    Kit::IconButton(root, "Settings", "glyphs/gear").At(Anchor::TopLeft, 96, -100);
    AddCoins(root, 1240);
    // The badge is shown without a number, unlike the counted badges of the sampler.
    Kit::SideWidget(root, "Chest", "icons/chest", Tone::Gold).At(Anchor::TopLeft, 112, -368)->badge->Show();
    Kit::SideWidget(root, "Event", "glyphs/star", Tone::Pink, "5h 12m").At(Anchor::TopRight, -112, -368);
    Kit::SpeechBubble(root, "Tip", "Hold to <color=#f5487f>inflate</color>, let go to rise!")
        .At(Anchor::Bottom, 0, 560);
    Kit::Button(root, "Play", "PLAY").At(Anchor::Bottom, 0, 302);

    auto tabs = Kit::TabBar(root);
    Kit::Tab(*tabs, "Shop", "Shop", "icons/chest");
    // The one tab that is switched on; the others keep their initial state.
    Kit::Tab(*tabs, "Home", "Home", "glyphs/home")->SetOn(true);
    Kit::Tab(*tabs, "Ranks", "Ranks", "icons/star");
}

// Only Claim and Next can be pressed here. The coins continue from the map: 1240 and the 37 earned
// make 1277.
void LevelComplete(Object& root) {
    Kit::Canvas(root);
    Kit::Sky(root);
    Kit::Dim(root);
    Kit::Sunburst(root, 2000).At(Anchor::Center, 0, 560);
    AddCoins(root, 1277);

    auto popup = Kit::Popup(root, "Level complete!").At(Anchor::Center, 0, 148);
    auto list = Kit::Column(popup, "Standings").Fill({0, 80, 0, 46});
    // Ranks run from 412 to 416. Index 2 is the entry "You", marked as the player's own row at
    // rank 414; if the array is reordered, this index has to follow.
    for (int i = 0; i < std::ssize(Standings); ++i) AddStanding(list, 412 + i, Standings[i], i == 2);

    Kit::Text(root, "Earned", "<sprite=0> +37", Type::Reward.Sized(100)).At(Anchor::Center, 0, -378);
    Kit::VideoButton(root, "Claim", "Claim ×5").At(Anchor::Center, 0, -582);
    Kit::Button(root, "Next", "Next", Tone::Blue).Size(400, 142).At(Anchor::Center, 0, -798);
}

// Nine controls are within reach: the close button, two switches, three boosters, Buy, Retry and
// Decline. The locked widget and the locked price button do not count.
void Sampler(Object& root) {
    Kit::Canvas(root);
    Kit::Sky(root);
    Kit::Dim(root);
    auto popup = Kit::Popup(root, "Daily gift", {920, 1320}, Tone::Purple).At(Anchor::Center, 0, 130);
    popup->AddClose();
    // The rows below are stacked by this column, which is why they set a height and no position.
    auto column = Kit::Column(popup, "Content", 36).Fill({40, 100, 40, 50});
    Kit::Body(column, "Intro", "Come back every day for a <b>bigger</b> gift. Day seven holds a chest!").Height(130);

    auto tiles = Kit::Row(column, "Prizes").Height(250);
    Kit::RewardTile(tiles, "Coins", "icons/coins", "2,500");
    Kit::RewardTile(tiles, "Freeze", "icons/freeze", "×3");
    Kit::RewardTile(tiles, "Chest", "icons/chest_open", "×1");
    Kit::ProgressBar(column, "Days")->SetProgress(4, 7);

    auto small = Kit::Row(column, "Small", 40).Height(100);
    // 725 seconds are 12 minutes and 5 seconds.
    Kit::TimerPill(small, "Timer")->SetSeconds(725);
    Kit::Switch(small, "Sound", true);
    Kit::Switch(small, "Vibration");

    auto boosters = Kit::Row(column, "Boosters", 48).Height(160);
    // The three counts have one, two and three digits, so the badge is seen at each width.
    Kit::SideWidget(boosters, "Freeze", "icons/freeze", Tone::Blue)->badge->SetCount(3);
    Kit::SideWidget(boosters, "Shrink", "icons/shrink", Tone::Green)->badge->SetCount(12);
    Kit::SideWidget(boosters, "Steel", "icons/steel", Tone::Purple)->badge->SetCount(250);
    Kit::SideWidget(boosters, "Locked", "icons/gift", Tone::Gold)->SetInteractable(false);

    auto prices = Kit::Row(column, "Prices").Height(150);
    Kit::PriceButton(prices, "Buy", "", 1500).Size(340, 140);
    // Locked, to show the grey look next to the usable button before it.
    Kit::PriceButton(prices, "Unlock", "Unlock", 750).Size(460, 140)->SetInteractable(false);
    Kit::Caption(column, "Hint", "A new gift arrives at midnight").Height(50);

    Kit::Button(root, "Retry", "Try it once more", Tone::Pink, "glyphs/retry").Width(700).At(Anchor::Center, 0, -670);
    Kit::TextButton(root, "Decline", "No thanks").At(Anchor::Center, 0, -840);
}

}  // namespace Showcase
