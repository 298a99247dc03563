#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Levels/Basics/LevelsConfig.h"

namespace TestSupport {

/// A levels table under the key "Levels" with one basic level per element: each level
/// gets one wave of "Walker" per count, in order (`{{3, 2}}`: one level of 3 then 2).
std::shared_ptr<Implementations::Levels::LevelsConfig> LevelsWithWaves(const std::vector<std::vector<int>>& counts);

}  // namespace TestSupport
