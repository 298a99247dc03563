#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "DpsManager/Basics/DpsData.h"

namespace Implementations::DpsManager {

/// Records the damage dealt per damage source during a level, for the damage-per-second
/// readout. One instance for the run; a level behaviour clears it at each level start.
class DpsManager {
 public:
  /// Adds `damage` to the entry of `sourceId` (ordinal match), or appends a new entry that
  /// starts at the current scaled game time.
  void AddDamage(std::string_view sourceId, float damage);
  /// Empties the list.
  void Clear();
  /// The entries in the order of their first damage.
  const std::vector<std::shared_ptr<DpsData>>& DpsDatas() const { return _dpsDatas; }

 private:
  std::vector<std::shared_ptr<DpsData>> _dpsDatas;
};

}  // namespace Implementations::DpsManager
