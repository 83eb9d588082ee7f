#pragma once

#include <string>

namespace Gonflo::PerfectMessages {

/// The next word of praise, translated. They go round for the whole run.
std::string GetPerfectMessage();

}  // namespace Gonflo::PerfectMessages
