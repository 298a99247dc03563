#pragma once

#include <memory>
#include <string>

#include "Status/Basics/StatusesConfig.h"

namespace Implementations::Status {

/// Serves the statuses of the configuration by id, for the whole run.
class StatusesManager {
 public:
  void Construct(std::shared_ptr<StatusesConfig> statusesConfig);

  /// The first status whose id equals `id`, or null.
  std::shared_ptr<StatusData> GetStatusData(const std::string& id) const;

 private:
  std::shared_ptr<StatusesConfig> _statusesConfig;
};

}  // namespace Implementations::Status
