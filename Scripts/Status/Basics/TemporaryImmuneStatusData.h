#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Serialization/ISerializable.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Status {

/// One temporary immunity group: applying any of its applied statuses blocks its
/// immune statuses for the duration.
class TemporaryImmuneStatusData : public Engine::Registered<TemporaryImmuneStatusData, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.TemporaryImmuneStatusData, Game";

  std::string groupName;
  std::vector<std::string> appliedStatuses;
  std::vector<std::string> immuneStatuses;
  float immuneDuration = 0.0f;

  /// Reads or writes "_groupName", "_appliedStatuses", "_immuneStatuses" and "_immuneDuration".
  void Serialize(Engine::JsonArchive& archive) override;
};

}  // namespace Implementations::Status
