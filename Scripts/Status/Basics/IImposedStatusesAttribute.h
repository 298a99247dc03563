#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/BasesOf.h"

namespace Implementations::Status {

/// A list of status ids that a weapon, projectile or hit imposes on what it damages.
class IImposedStatusesAttribute {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.IImposedStatusesAttribute, Game";
  using RegisteredBases = Engine::BasesOf<IImposedStatusesAttribute>;

  virtual ~IImposedStatusesAttribute() = default;

  virtual const std::vector<std::string>& Value() const = 0;
  /// Takes the ids, then raises `OnChanged` and `OnValueChanged`, also for the same ids.
  virtual void SetValue(std::vector<std::string> ids) = 0;
  /// Appends each id the list lacks, in the given order; raises nothing.
  virtual void AddElements(const std::vector<std::string>& ids) = 0;
  /// Removes the first occurrence of each given id; raises nothing.
  virtual void RemoveElements(const std::vector<std::string>& ids) = 0;
};

}  // namespace Implementations::Status
