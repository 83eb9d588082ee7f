/*
 * Turns a progression's JSON into levels and stage links, then answers which room a level and
 * stage number lead to. Load refuses empty lists and a forced index past the end, so the lookups
 * on a loaded progression find an entry. Both lookups pass through GetLevelStages, and the room
 * itself is fetched only when GetStageForLevel resolves the link.
 */
#include "gameplay/flow/room/level_progression.h"

#include "engine/storage/resources.h"
#include "framework/assets/guid_mapper.h"
#include "framework/utility/scene/s_util.h"
#include "gameplay/flow/room/level.h"

using namespace Engine;

namespace Gonflo {
namespace {

AssetLink ReadStage(const Json& entry) {
    entry.AllowOnly({"name", "assetGUID"});
    AssetLink link = AssetLink::FromGUID(entry["assetGUID"].As<std::string>());
    if (link.assetGUID.size() != GUIDMapper::GUID_LENGTH) entry["assetGUID"].Fail("a GUID has 32 characters");
    entry.ReadInto("name", link.name);
    return link;
}

}  // namespace

LevelProgression LevelProgression::Load(const std::string& name) {
    const Json file = Resources::LoadJson("Progressions/" + name + ".json");
    file.AllowOnly({"ForcedLevelIndex", "ForcedEndChestNumbers", "Levels"});

    LevelProgression progression;
    file.ReadInto("ForcedLevelIndex", progression.ForcedLevelIndex);
    file.ReadInto("ForcedEndChestNumbers", progression.ForcedEndChestNumbers);
    for (const Json& entry : file["Levels"].Items()) {
        entry.AllowOnly({"CustomName", "Stages"});
        GameLevel& level = progression.Levels.emplace_back();
        entry.ReadInto("CustomName", level.CustomName);
        for (const Json& stage : entry["Stages"].Items()) level.Stages.push_back(ReadStage(stage));
        if (level.Stages.empty()) entry["Stages"].Fail("a level needs at least one stage");
    }
    if (progression.Levels.empty()) file["Levels"].Fail("there must be at least one level");
    // The cast keeps the comparison signed: against an unsigned size, the default of -1 would
    // become a huge number and be refused.
    if (progression.ForcedLevelIndex >= int(progression.Levels.size())) file["ForcedLevelIndex"].Fail("no such level");
    return progression;
}

std::vector<AssetLink>& LevelProgression::GetLevelStages(int levelNumber) {
    return SUtil::Get(Levels, ForcedLevelIndex >= 0 ? ForcedLevelIndex : levelNumber).Stages;
}

const std::vector<AssetLink>& LevelProgression::GetLevelStages(int levelNumber) const {
    return SUtil::Get(Levels, ForcedLevelIndex >= 0 ? ForcedLevelIndex : levelNumber).Stages;
}

Template<Level> LevelProgression::GetStageForLevel(int levelNumber, int stageNumber) {
    // The stage number is capped while the level number repeats: with three stages, number 5 gives
    // the third one again.
    return SUtil::GetCapped(GetLevelStages(levelNumber), stageNumber).GetAsset<Level>();
}

}  // namespace Gonflo
