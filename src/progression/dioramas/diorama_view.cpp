/*
 * Draws a diorama as pairs of pictures, a faint shadow under a coloured cover that fills from the
 * bottom, and keeps its progress in the preferences. Building it loads the saved part and
 * percentage and sets the covers to match. A later pour animates the current cover, then updates
 * both numbers and saves them.
 */
#include "progression/dioramas/diorama_view.h"

#include "engine/storage/prefs.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_tweens.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr const char* PartIndexSuffix = "_lastIndexPart";
constexpr const char* PercentageSuffix = "_percentage";
constexpr float FillSeconds = 0.5f;
constexpr Color Unfilled = Palette::Ink.WithAlpha(0.3f);

}  // namespace

DioramaView& DioramaView::Build(Object& root, const DioramaDefinition& definition, bool isLocked) {
    auto& view = root.Add<DioramaView>();
    view.definition = definition;
    view.LoadDioramaParts();
    view.blockedObject = Kit::Icon(root, "Locked", "icons/padlock", 200).Root();
    view.blockedObject->SetActive(isLocked);
    return view;
}

void DioramaView::LoadDioramaParts() {
    const int count = int(definition.spritesList.size());
    partIndex = Clamp(Prefs::GetInt(definition.name + PartIndexSuffix), 0, count - 1);
    partPercentage = Clamp(Prefs::GetFloat(definition.name + PercentageSuffix), 0, Full);
    // A whole part is saved as such only when it is the last, so this holds once the definition
    // has gained parts: saved index 4 at 100, with 6 parts now, resumes at index 5 with 0.
    if (partPercentage == Full && partIndex + 1 < count) {
        ++partIndex;
        partPercentage = 0;
    }

    for (int index = 0; index < count; ++index) {
        const auto& [sprite, at] = definition.spritesList[index];
        auto& shadow = AddUi<Image>(object, "Part", Place::Center(at.x, at.y), sprite, Unfilled);
        shadow.SetNativeSize();
        auto& cover = AddUi<Image>(shadow.object, "Cover", Place::Fill(), sprite);
        cover.fill = ImageFill::FromBottom;
        cover.fillAmount = index < partIndex ? 1 : index == partIndex ? partPercentage / Full : 0;
        parts.emplace_back(cover);
    }
}

// Reads the covers, not the saved numbers, so it moves along with a running fill. Covers at 1,
// 0.5, 0 and 0 give 0.375.
float DioramaView::Progress() const {
    float sum = 0;
    for (const Image* part : parts) sum += part->fillAmount;
    return sum / float(parts.size());
}

Routine DioramaView::AddPercentageToPart(float percentage) {
    // Reaching the gap gives Full itself and not a rounded sum, so the equality test below holds.
    const float target = percentage >= MissingPercentage() ? Full : partPercentage + percentage;
    co_await Finished(Tweens::FillAmount(*parts[partIndex], target / Full, FillSeconds));
    // Until the fill ends the old percentage stands, so a second pour must wait for this one.
    partPercentage = target;
    if (target == Full) {
        Tweens::PunchScale(parts[partIndex]->object.Parent()->transform, Vec3(0.08f), FillSeconds, 5);
        if (!IsOnLastPart()) {
            ++partIndex;
            partPercentage = 0;
        }
    }
    SaveDioramaPartsData();
}

void DioramaView::SaveDioramaPartsData() const {
    Prefs::SetInt(definition.name + PartIndexSuffix, partIndex);
    Prefs::SetFloat(definition.name + PercentageSuffix, partPercentage);
}

}  // namespace Gonflo
