/*
 * Works out the bar and the offered shape anew from two saved numbers and the shop's list of
 * locked shapes, so unlocking a shape changes the bar's length and the offer without further
 * bookkeeping here.
 */
#include "economy/shop/progression/skin_progression.h"

#include "economy/shop/shop.h"
#include "engine/core/math/math.h"
#include "engine/storage/prefs.h"
#include "gameplay/flow/score/current_level.h"

using namespace Engine;

namespace Gonflo::SkinProgression {
namespace {

constexpr const char* ProgressKey = "ZendralSkinProgressionSave";
constexpr const char* OfferKey = "ZendralSkinProgressionStepSave";
constexpr int UsualSteps = 4;
constexpr int StepsForTheLast = 10;

int StepsWhileLocked(std::size_t lockedCount) {
    return lockedCount < 3 ? StepsForTheLast : UsualSteps;
}

}  // namespace

int Progress() {
    return Clamp(Prefs::GetInt(ProgressKey), 0, StepsForTheLast);
}

// The bar is shown as it fills, so what it shows is saved at once.
void SetProgress(int steps) {
    Prefs::SetInt(ProgressKey, steps);
    Prefs::Flush();
}

int StepsNeeded() {
    return StepsWhileLocked(Shop::GetLockedItems(Shop::Shapes).size());
}

Item* OfferedSkin() {
    const std::vector<Item*> locked = Shop::GetLockedItems(Shop::Shapes);
    if (locked.empty()) return nullptr;
    // Decline lets the index run past the end, and it is brought back to the first locked shape
    // here.
    if (std::size_t(Prefs::GetInt(OfferKey)) >= locked.size()) {
        Prefs::SetInt(OfferKey, 0);
        Prefs::Flush();
    }
    return locked[Prefs::GetInt(OfferKey)];
}

void Decline() {
    Prefs::Increment(OfferKey);
    Prefs::Flush();
}

void RestartIfFull() {
    if (Progress() >= StepsNeeded()) SetProgress(0);
}

std::vector<int> LevelsForNextRewards() {
    const std::size_t lockedCount = Shop::GetLockedItems(Shop::Shapes).size();
    if (lockedCount == 0) return {};
    RestartIfFull();

    std::vector<int> levels;
    // At level 10 with 2 steps and 4 locked shapes, counting starts from 8 and gives 12, 16, 26
    // and 36; the loop below then puts 8 in front, as a level already reached.
    int level = CurrentLevel::Get() - Progress();
    for (std::size_t locked = lockedCount; locked > 0; --locked) levels.push_back(level += StepsWhileLocked(locked));
    while (levels.front() > 2 * UsualSteps) levels.insert(levels.begin(), levels.front() - UsualSteps);
    return levels;
}

}  // namespace Gonflo::SkinProgression
