/*
 * Looks statuses up by id in the configuration handed to Construct; before that call each lookup
 * returns null.
 */
#include "Status/Basics/StatusesManager.h"

#include <utility>

namespace Implementations::Status {

void StatusesManager::Construct(std::shared_ptr<StatusesConfig> statusesConfig) { _statusesConfig = std::move(statusesConfig); }

std::shared_ptr<StatusData> StatusesManager::GetStatusData(const std::string& id) const {
  if (!_statusesConfig) return nullptr;
  // Null entries are skipped because the configuration's mutable list can change after loading.
  for (const auto& status : _statusesConfig->StatusDatas())
    if (status && status->Id() == id) return status;
  return nullptr;
}

}  // namespace Implementations::Status
