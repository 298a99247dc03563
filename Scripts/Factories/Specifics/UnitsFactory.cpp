/*
 * Turns a unit id or definition into a live pooled unit, through three entry points that end in
 * the definition form of SpawnUnit. Spawn unpacks a key and calls the id form, which asks the
 * units manager for the definition; the definition form finds the contract, awaits an instance,
 * then sets id, pose and attributes in that order. The contract table is held by unit key but
 * serialized by plain id.
 */
#include "Factories/Specifics/UnitsFactory.h"

#include <map>
#include <stdexcept>

#include "Assets/Basics/AssetsManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Units/Basics/UnitData.h"
#include "Units/Basics/UnitsManager.h"
#include "Vocabulary/Attributes/UnitAttribute.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Factories {

Engine::Task<UnitsFactory::UnitHandle> UnitsFactory::SpawnUnit(std::string unitId, glm::vec3 position,
                                                               glm::quat rotation, Engine::Transform* parent) {
  // Only this id form needs the units manager; spawning from a definition checks just the assets
  // manager.
  if (_unitsManager == nullptr)
    throw std::logic_error("UnitsFactory: spawned before it was injected with the units manager");
  std::shared_ptr<const Units::UnitData> unitData = _unitsManager->GetUnitData(unitId);
  if (!unitData) {
    Engine::Log::Error(
        "UnitsFactory: no unit definition with id \"{}\"; nothing is spawned. Add it to the units "
        "configuration or fix the id",
        unitId);
    co_return UnitHandle();
  }
  co_return co_await SpawnUnit(std::move(unitData), position, rotation, parent);
}

Engine::Task<UnitsFactory::UnitHandle> UnitsFactory::SpawnUnit(std::shared_ptr<const Units::UnitData> unitData,
                                                               glm::vec3 position, glm::quat rotation,
                                                               Engine::Transform* parent) {
  if (_assetsManager == nullptr)
    throw std::logic_error("UnitsFactory: spawned before it was injected with the assets manager");
  if (!unitData) co_return UnitHandle();
  const auto id = unitData->GetAttribute<Fundamentals::StaticsTag, Fundamentals::IdAttribute>();
  // A definition without an id attribute is looked up under an empty key, so it gives none unless
  // the table has such an entry.
  const std::string unitId = id ? id->Value() : std::string();
  const auto found = _unitContracts.find(Units::UnitKey(unitId));
  if (found == _unitContracts.end()) co_return UnitHandle();
  _assetsManager->EnqueueContract(found->second);
  // The iterator is not used after this wait, so a table that changes during the load does no harm
  // to the steps below. unitData is a shared pointer held by the coroutine, which keeps the
  // definition alive until it is applied.
  const UnitHandle unit = co_await _assetsManager->GetAsset<Units::Unit>(found->second, parent);
  if (!unit) co_return UnitHandle();
  if (auto unitAttribute = unit->GetAttribute<Gameplay::ParametersTag, Units::UnitAttribute>())
    unitAttribute->SetValue(unitId);
  Engine::Transform& transform = unit->GetGameObject().GetTransform();
  transform.SetPosition(position);
  transform.SetRotation(rotation);
  // Applied last, when the unit already carries its id and stands at its final pose.
  unit->ApplyDataAttributes(*unitData);
  co_await Engine::NextFrame(Engine::FramePhase::Initialization, Engine::CancellationToken::None());
  co_return unit;
}

void UnitsFactory::ReleaseUnit(const UnitHandle& unit) {
  if (Units::Unit* live = unit.Get()) live->Release();
}

Engine::Task<UnitsFactory::UnitHandle> UnitsFactory::Spawn(const Units::UnitKey& key, glm::vec3 position,
                                                           glm::quat rotation, Engine::GameObject* parent) {
  // Not a coroutine itself: the id is copied into SpawnUnit's by-value parameter, so the key need
  // not outlive this call.
  return SpawnUnit(key.Value, position, rotation, parent ? &parent->GetTransform() : nullptr);
}

void UnitsFactory::Serialize(Engine::JsonArchive& archive) {
  // Authored as an id-keyed map; held by key.
  std::map<std::string, std::shared_ptr<Contract>> contracts;
  for (const auto& [key, contract] : _unitContracts) contracts.emplace(key.Value, contract);
  archive.Field("_unitContracts", contracts);
  if (!archive.IsReading()) return;
  // Emplace never overwrites, so the old table must go first: if "a" held one contract and the
  // archive brings another, the old one would otherwise stay.
  _unitContracts.clear();
  for (auto& [id, contract] : contracts) {
    if (!contract) archive.Fail("expected \"_unitContracts\" entry \"" + id + "\" to hold a contract, found null");
    _unitContracts.emplace(Units::UnitKey(id), std::move(contract));
  }
}

}  // namespace Implementations::Factories
