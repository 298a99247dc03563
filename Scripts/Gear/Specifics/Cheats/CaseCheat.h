#pragma once

// A developer tool: compiled into Debug builds only, so no shipped build carries it.
#ifndef NDEBUG

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"

namespace Implementations::Cases {
class CasesManager;
}
namespace Implementations::Rewards {
class RewardsManager;
}

namespace Implementations::Gear {

/// The case tool's holder: it is handed the cases and rewards managers, for a developer to
/// reach them from a debugger; it does nothing by itself.
class CaseCheat : public Engine::Registered<CaseCheat, Engine::Component>, public Engine::Injectable<CaseCheat> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Gear.CaseCheat, Game";

  void Construct(Cases::CasesManager& casesManager, Rewards::RewardsManager& rewardsManager) {
    _casesManager = &casesManager;
    _rewardsManager = &rewardsManager;
  }

  Cases::CasesManager* CasesManager() const { return _casesManager; }
  Rewards::RewardsManager* RewardsManager() const { return _rewardsManager; }

 private:
  Cases::CasesManager* _casesManager = nullptr;
  Rewards::RewardsManager* _rewardsManager = nullptr;
};

}  // namespace Implementations::Gear

#endif
