#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"

namespace Implementations::Skills {

class UpgradeGameplayManager;

/// The skill key a control asks to merge.
struct UpgradeId {
  explicit UpgradeId(std::string value) : Value(std::move(value)) {}
  const std::string& ToString() const { return Value; }
  std::string Value;
};

/// Lets scene controls merge a skill of the run; both calls ignore whether the merge happened.
class UpgradeWorkshop : public Engine::Registered<UpgradeWorkshop, Engine::Component>,
                        public Engine::Injectable<UpgradeWorkshop> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Skills.UpgradeWorkshop, Game";

  UpgradeWorkshop();
  ~UpgradeWorkshop() override;

  void Construct(UpgradeGameplayManager& upgradeGameplayManager) { _upgradeGameplayManager = &upgradeGameplayManager; }

  void TryUpgrade(const UpgradeId& id) { TryMerge(id); }
  /// Does nothing before the workshop is injected.
  void TryMerge(const UpgradeId& id);

 private:
  UpgradeGameplayManager* _upgradeGameplayManager = nullptr;  // the run's store, set by Construct
};

}  // namespace Implementations::Skills
