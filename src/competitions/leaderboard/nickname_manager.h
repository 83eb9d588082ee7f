#pragma once

#include <span>
#include <string>
#include <vector>

#include "framework/utility/so_singleton.h"

namespace Engine {
class Random;
}  // namespace Engine

namespace Gonflo {

/// The names of generated contestants, from content/tables/nicknames.json.
class NicknameManager : public Framework::SOSingleton<NicknameManager> {
public:
    /// The pseudonyms, and in the first launch a third of them among the nicknames of the player's language.
    std::vector<std::string> pseudoPool;

    NicknameManager();
    void INIT() override;

    void InitListAllNicknames();
    /// Any but those `taken`; empty when none is left.
    std::string RandomName(std::span<const std::string> taken = {}, Engine::Random* random = nullptr) const;
};

}  // namespace Gonflo
