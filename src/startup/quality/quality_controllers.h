#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"

namespace Gonflo {

class AutoQuality;

/// Turns the automatic quality level into a setting of the engine.
class QualityController : public Engine::Tracked {
public:
    /// The controller of that name, which has applied the present level and follows every change.
    /// Null for a name that is none.
    static std::unique_ptr<QualityController> Create(const std::string& name, AutoQuality& quality);

private:
    virtual void OnQualityLevelChange(int level) = 0;
};

}  // namespace Gonflo
