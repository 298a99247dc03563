/*
 * Keeps one running damage total per source id, found by a linear search, so a repeated id never
 * gets a second entry.
 */
#include "DpsManager/Basics/DpsManager.h"

#include <algorithm>

#include "Engine/Time/Time.h"

namespace Implementations::DpsManager {

void DpsManager::AddDamage(std::string_view sourceId, float damage) {
  auto found = std::find_if(_dpsDatas.begin(), _dpsDatas.end(),
                            [&](const std::shared_ptr<DpsData>& data) { return data->Id() == sourceId; });
  if (found != _dpsDatas.end()) {
    (*found)->AddDamage(damage);
    return;
  }
  // Only a first hit reads the clock; later hits leave the activation time unchanged.
  _dpsDatas.push_back(
      std::make_shared<DpsData>(std::string(sourceId), damage, static_cast<float>(Engine::Time::TimeSinceStart())));
}

void DpsManager::Clear() { _dpsDatas.clear(); }

}  // namespace Implementations::DpsManager
