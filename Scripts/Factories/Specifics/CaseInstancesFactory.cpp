/*
 * Looks up a case's contract by id, spawns the model through the assets manager and later returns
 * it by handle.
 */
#include "Factories/Specifics/CaseInstancesFactory.h"

#include <stdexcept>

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Factories {

Engine::Task<CaseInstancesFactory::Instance> CaseInstancesFactory::Get(std::string caseId, Engine::Transform* parent) {
  for (const auto& [reward, contract] : _cases) {
    // Incomplete entries are skipped and the first match wins, so a second entry with the same
    // case id is not reached. The assets manager is tested only after a match: an unknown id gives
    // an empty instance even before Construct has run.
    if (!reward || !contract || reward->CaseId() != caseId) continue;
    if (_assetsManager == nullptr)
      throw std::logic_error("CaseInstancesFactory: asked for a case before it was injected with the assets manager");
    const Instance instance = co_await _assetsManager->GetAsset<Cases::CaseInstance>(contract, parent);
    _assetsManager->EnqueueContract(contract);
    co_return instance;
  }
  co_return Instance();
}

void CaseInstancesFactory::Release(const Instance& instance) {
  if (Cases::CaseInstance* held = instance.Get()) held->Release();
}

void CaseInstancesFactory::Serialize(Engine::JsonArchive& archive) {
  archive.PairsField("_cases", _cases);
  if (!archive.IsReading()) return;
  for (std::size_t i = 0; i < _cases.size(); ++i)
    if (!_cases[i].first || !_cases[i].second)
      archive.Fail("expected \"_cases\" entry " + std::to_string(i) + " to hold a case reward and a contract");
}

}  // namespace Implementations::Factories
