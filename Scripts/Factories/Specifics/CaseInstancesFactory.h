#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Assets/Basics/AssetsManager.h"
#include "Cases/Specifics/CaseInstance.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Serialization/ISerializable.h"
#include "Engine/Tasks/Task.h"
#include "Rewards/Basics/RewardRecords.h"
#include "Services/Assets/Basics/ReferenceInstantiateContract.h"
#include "Vocabulary/Interfaces/IFactory.h"

namespace Implementations::Factories {

/// Spawns the case models of the case screens: "_cases" pairs a case reward (its case id)
/// with the contract of its model.
class CaseInstancesFactory : public Engine::Registered<CaseInstancesFactory, Engine::ISerializable, IFactory>,
                             public Engine::Injectable<CaseInstancesFactory> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Factories.CaseInstancesFactory, Game";

  using Contract = ::Services::Assets::ReferenceInstantiateContract<Cases::CaseInstance>;
  using Instance = Engine::ComponentHandle<Cases::CaseInstance>;
  using Entry = std::pair<std::shared_ptr<Rewards::CaseReward>, std::shared_ptr<Contract>>;

  void Construct(Assets::AssetsManager& assetsManager) { _assetsManager = &assetsManager; }

  /// The model of the first entry whose case id is `caseId`, under `parent`; its contract is
  /// queued for release at the next scene switch. None when no entry names the case.
  Engine::Task<Instance> Get(std::string caseId, Engine::Transform* parent);
  /// Hands the model back to its pool; nothing when it is gone.
  static void Release(const Instance& instance);

  void SetCases(std::vector<Entry> cases) { _cases = std::move(cases); }
  /// Reads or writes "_cases" as pairs; an entry without a reward or a contract fails the read.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::vector<Entry> _cases;
  Assets::AssetsManager* _assetsManager = nullptr;  // set by Construct
};

}  // namespace Implementations::Factories
