/*
 * Supplies names for generated contestants from a pool. The pool starts as the plain pseudonyms;
 * on the first launch INIT replaces it with a shuffled mix of pseudonyms and nicknames, which is
 * not stored, so later launches keep the plain one.
 */
#include "competitions/leaderboard/nickname_manager.h"

#include "engine/core/json.h"
#include "engine/storage/resources.h"
#include "framework/localization/qz_localization_manager.h"
#include "framework/utility/packed_prefs.h"
#include "framework/utility/random/qz_random.h"
#include "publisher/publisher.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr const char* FirstTimeKey = "NicknameManager_FirsTime";

std::vector<std::string> LoadNames(std::string_view group) {
    return Resources::LoadJson("tables/nicknames.json")[group].As<std::vector<std::string>>();
}

}  // namespace

NicknameManager::NicknameManager() : pseudoPool(LoadNames("pseudonyms")) {}

void NicknameManager::INIT() {
    if (!Framework::PackedPrefs::GetBool(FirstTimeKey, true)) return;
    Framework::PackedPrefs::SetBool(FirstTimeKey, false);
    InitListAllNicknames();
}

void NicknameManager::InitListAllNicknames() {
    pseudoPool = LoadNames("pseudonyms");
    QZRandom::Shuffle(pseudoPool);
    // Keeps a third, rounded up: of 100 names, 2 * 100 / 3 = 66 go and 34 stay. The shuffle before
    // it makes that a random third.
    pseudoPool.resize(pseudoPool.size() - 2 * pseudoPool.size() / 3);

    const bool korean = QZLocalizationManager::IsKorean();
    const std::vector<std::string> nicknames = LoadNames(korean ? "customsKOREAN" : "customs1");
    // Nicknames other than the Korean ones go in twice, which gives them more weight against the
    // pseudonyms.
    for (int copy = 0; copy < (korean ? 1 : 2); ++copy)
        pseudoPool.insert(pseudoPool.end(), nicknames.begin(), nicknames.end());
    QZRandom::Shuffle(pseudoPool);
}

std::string NicknameManager::RandomName(std::span<const std::string> taken, Random* random) const {
    std::vector<std::string> names = pseudoPool;
    // Works on a copy, so taken names stay in the pool for later calls. Erasing removes every copy
    // of a name, including the doubled nicknames.
    for (const std::string& name : taken) std::erase(names, name);
    return Publisher::RandomName(names, 1, {}, random);
}

}  // namespace Gonflo
