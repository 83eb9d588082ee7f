#pragma once

#include "engine/core/component.h"
#include "frontend/forward.h"
#include "progression/dioramas/diorama_collection.h"

namespace Gonflo {

/// One diorama, whose parts take on their colours one after another. It saves how far it has come.
class DioramaView : public Engine::Component {
public:
    static constexpr Engine::Vec2 Size{640, 540};
    /// The percentage of a part that is whole.
    static constexpr float Full = 100;

    static DioramaView& Build(Engine::Object& root, const DioramaDefinition& definition, bool isLocked);

    const std::string& DioramaName() const { return definition.displayName; }
    /// Of the whole picture as it shows now, from 0 to 1.
    float Progress() const;
    /// What the part being filled still lacks.
    float MissingPercentage() const { return Full - partPercentage; }
    bool IsComplete() const { return MissingPercentage() <= 0; }

    void UnlockDiorama() { blockedObject->SetActive(false); }
    /// Fills the current part by at most what it lacks, then saves and moves on to the next part if it is whole.
    Engine::Routine AddPercentageToPart(float percentage);

private:
    void LoadDioramaParts();
    void SaveDioramaPartsData() const;
    bool IsOnLastPart() const { return partIndex + 1 == std::ssize(parts); }

    DioramaDefinition definition;
    int partIndex = 0;
    float partPercentage = 0;
    /// The coloured pictures, each over its own shadow.
    std::vector<Engine::Ref<Engine::Image>> parts;
    Engine::Ref<Engine::Object> blockedObject;
};

}  // namespace Gonflo
