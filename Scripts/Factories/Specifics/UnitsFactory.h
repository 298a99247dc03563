#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/Task.h"
#include "Factories/Basics/AbstractFactoryConfig.h"
#include "Services/Assets/Basics/ReferenceInstantiateContract.h"
#include "Units/Basics/UnitData.h"
#include "Units/Basics/UnitKey.h"
#include "Units/Specifics/Components/IUnitsFactory.h"
#include "Units/Specifics/Components/Unit.h"

namespace Engine {
class Transform;
}

namespace Implementations::Assets {
class AssetsManager;
}  // namespace Implementations::Assets

namespace Implementations::Units {
class UnitsManager;
}  // namespace Implementations::Units

namespace Implementations::Factories {

/// Turns a unit definition (or its id) into a live pooled unit at a world pose,
/// dressed with the definition's attributes. Every contract it spawns with is
/// queued for release at the next scene switch. Spawns complete at the
/// initialisation phase of the frame after the unit was placed.
class UnitsFactory : public Engine::Registered<UnitsFactory, AbstractFactoryConfig, Units::IUnitsFactory>,
                     public Engine::Injectable<UnitsFactory> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Factories.UnitsFactory, Game";

  using Contract = ::Services::Assets::ReferenceInstantiateContract<Units::Unit>;
  using UnitHandle = Engine::ComponentHandle<Units::Unit>;

  void Construct(Units::UnitsManager& unitsManager, Assets::AssetsManager& assetsManager) {
    _unitsManager = &unitsManager;
    _assetsManager = &assetsManager;
  }

  /// The unit of the definition with that id. An empty id, or one that names no
  /// definition, logs an error and completes at once with none.
  Engine::Task<UnitHandle> SpawnUnit(std::string unitId, glm::vec3 position, glm::quat rotation,
                                     Engine::Transform* parent);
  /// The unit of a definition: none, at once and silently, when the table has no
  /// contract for its id. Else the contract is queued, an instance is taken under
  /// `parent` (the contract's container when null), its `ParametersTag`
  /// `UnitAttribute` (when it has one) takes the id, it is moved to the world
  /// position (metres), then rotation, and the definition is applied to it.
  Engine::Task<UnitHandle> SpawnUnit(std::shared_ptr<const Units::UnitData> unitData, glm::vec3 position,
                                     glm::quat rotation, Engine::Transform* parent);
  /// Hands the unit back to its pool; nothing when it is gone.
  static void ReleaseUnit(const UnitHandle& unit);

  /// `SpawnUnit` by the key's id, under `parent`'s transform.
  Engine::Task<UnitHandle> Spawn(const Units::UnitKey& key, glm::vec3 position, glm::quat rotation,
                                 Engine::GameObject* parent) override;

  void SetUnitContract(std::string unitId, std::shared_ptr<Contract> contract) {
    _unitContracts[Units::UnitKey(std::move(unitId))] = std::move(contract);
  }

  /// Reads or writes "_unitContracts", a map from unit id to contract; a null contract fails the read.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::unordered_map<Units::UnitKey, std::shared_ptr<Contract>> _unitContracts;
  Units::UnitsManager* _unitsManager = nullptr;     // set by Construct
  Assets::AssetsManager* _assetsManager = nullptr;  // set by Construct
};

}  // namespace Implementations::Factories
