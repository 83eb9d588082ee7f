#include "gameplay/flow/room/level_progression.h"

#include "engine/storage/resources.h"
#include "framework/utility/scene/s_util.h"

using namespace Engine;

namespace Gonflo {

LevelProgression LevelProgression::Load(const std::string& name) {
    const Json file = Resources::LoadJson("Progressions/" + name + ".json");
    file.AllowOnly({"ForcedLevelIndex", "ForcedEndChestNumbers", "Levels"});

    LevelProgression progression;
    file.ReadInto("ForcedLevelIndex", progression.ForcedLevelIndex);
    file.ReadInto("ForcedEndChestNumbers", progression.ForcedEndChestNumbers);
    for (const Json& entry : file["Levels"].Items()) {
        entry.AllowOnly({"CustomName", "Stages"});
        if (entry["Stages"].Items().empty()) entry["Stages"].Fail("a level needs at least one stage");
        progression.Levels.push_back({entry["Stages"].As<std::vector<std::string>>()});
    }
    if (progression.Levels.empty()) file["Levels"].Fail("there must be at least one level");
    if (progression.ForcedLevelIndex >= int(progression.Levels.size())) file["ForcedLevelIndex"].Fail("no such level");
    return progression;
}

const std::vector<std::string>& LevelProgression::GetLevelStages(int levelNumber) const {
    return SUtil::Get(Levels, ForcedLevelIndex >= 0 ? ForcedLevelIndex : levelNumber).Stages;
}

const std::string& LevelProgression::GetStageForLevel(int levelNumber, int stageNumber) const {
    return SUtil::GetCapped(GetLevelStages(levelNumber), stageNumber);
}

}  // namespace Gonflo
