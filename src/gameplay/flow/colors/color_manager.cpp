/*
 * Reads the colour sets of the levels, picks one by level number and tints the shared materials
 * with it. SetColors writes the listed colours first and then derives the others from the
 * materials just tinted, so that order matters. The colour test swaps the list of sets and also
 * changes how the second ground is derived.
 */
#include "gameplay/flow/colors/color_manager.h"

#include "engine/storage/resources.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/constants.h"
#include "startup/config/global_variables.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float SecondGroundStep = 0.1f;
constexpr float LightestGroundToLighten = 0.9f;
constexpr float LightestGroundForWhitePaths = 0.8f;
constexpr float PathOpacity = 0.2f;
/// A relief is the ground, richer and a little darker: a shape of the backdrop, far from a wall's white.
constexpr float ReliefSaturation = 0.12f;
constexpr float ReliefDarkening = 0.06f;

// Keeps the order of the file, since a set is chosen by its position.
std::vector<ColorManager::LevelColors> ReadSets(const Json& list) {
    std::vector<ColorManager::LevelColors> sets;
    for (const Json& entry : list.Items()) {
        ColorManager::LevelColors& set = sets.emplace_back();
        for (const auto& [name, color] : entry.Members()) set[name] = color.As<Color>();
    }
    return sets;
}

// Gives an index that may run past the last set; GetColor wraps it. The alternating case yields 1,
// 2, 1, 2 for levels 1 to 4, so it passes over set 0. Otherwise a frequency of 3 gives levels 1 to
// 3 index 0 and levels 4 to 6 index 1. The saved default of -1 is raised to 1, which also prevents
// a division by zero.
int SetIndex(int level) {
    const ABTestHandlerSO& hub = ABTestHandlerSO::Instance();
    const bool alternates = hub.balloonSettings.IsBalloonAbilitiesActive || hub.tutorialSettings.UseAnimatedTutorials;
    if (alternates && !hub.levelColorTest.isEnabled) return (level - 1) % 2 + 1;
    return (level - 1) / std::max(ColorManager::changeColorFrequency.Get(), 1);
}

// Reads the ground back from its material, so that one must have its new colour already.
void DeriveFromGround(GlobalVariables& globals) {
    Hsv ground = globals.ground1Mat->GetColor().ToHsv();
    const Hsv relief{ground.hue, std::min(ground.saturation + ReliefSaturation, 1.f),
                     std::max(ground.value - ReliefDarkening, 0.f)};
    globals.reliefMat->SetColor(Color::FromHsv(relief));
    const Color path = ground.value < LightestGroundForWhitePaths ? Color::White : Color::Black;
    globals.pathMaterial->SetColor(Property::OverlayColor, path.WithAlpha(PathOpacity));

    // Changed only now, as the relief and the path need the original value. A ground of 0.6 gives
    // 0.7, and one of 0.95 gives 0.85; the step up starts below 0.9, so it stays below 1. During
    // the colour test both grounds are the same.
    if (!ABTestHandlerSO::Instance().levelColorTest.isEnabled)
        ground.value += ground.value < LightestGroundToLighten ? SecondGroundStep : -SecondGroundStep;
    globals.ground2Mat->SetColor(Color::FromHsv(ground));
}

void DeriveFromEnemy(const Material& enemy, Material& saw) {
    saw.SetColor(enemy.GetColor());
    saw.SetColor(Property::HighlightColor, enemy.GetColor());
    if (saw.HasProperty(Property::ShadeColor) && enemy.HasProperty(Property::ShadeColor))
        saw.SetColor(Property::ShadeColor, enemy.GetColor(Property::ShadeColor));
}

}  // namespace

ColorManager::ColorManager() {
    const Json table = Resources::LoadJson("tables/level_colors.json");
    table.AllowOnly({"sets", "testSets"});
    levelColors = ReadSets(table["sets"]);
    brassfoldLevelColors = ReadSets(table["testSets"]);

    const GlobalVariables& globals = GlobalVariables::Instance();
    dicoKeyMat = {{ColorsName::Ground, {globals.ground1Mat}},
                  {"wall1", {globals.wallMat1}},
                  {"wall2", {globals.wallMat2}},
                  {"enemy1", {globals.enemyMat1}},
                  {"enemy2", {globals.enemyMat2}}};
}

std::optional<Color> ColorManager::GetColor(int currentLevel, std::string_view valueName) const {
    const auto& sets = ABTestHandlerSO::Instance().levelColorTest.isEnabled ? brassfoldLevelColors : levelColors;
    if (sets.empty()) return {};

    // Past the last set the list starts again: with 5 sets, index 5 gives set 0. The check above
    // keeps an empty list from getting here.
    const LevelColors& set = sets[Wrap(SetIndex(currentLevel), int(sets.size()))];
    const auto found = set.find(valueName);
    return found == set.end() ? std::nullopt : std::optional(found->second);
}

void ColorManager::SetColors(int currentLevel) const {
    for (const auto& [name, materials] : dicoKeyMat)
        if (const std::optional<Color> color = GetColor(currentLevel, name))
            for (const MaterialPtr& material : materials) material->SetColor(*color);

    GlobalVariables& globals = GlobalVariables::Instance();
    DeriveFromGround(globals);
    DeriveFromEnemy(*globals.enemyMat2, *globals.sawBladeMaterial);
}

}  // namespace Gonflo
