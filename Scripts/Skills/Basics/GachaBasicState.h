#pragma once

#include <memory>
#include <vector>

#include "Skills/Basics/GachaServices.h"
#include "Skills/Basics/GachaStates.h"
#include "Skills/Basics/SkillInfo.h"

namespace Implementations::Skills {

/// Deals a drawn selection: shuffles it with the run's random source and hands it to
/// the open level-up screen. Stays active until the next level-up.
class GachaBasicState : public IPayloadedState<std::vector<std::shared_ptr<SkillInfo>>> {
 public:
  /// `services` must outlive the state.
  explicit GachaBasicState(const GachaServices& services) : _services(&services) {}

  void Enter(std::vector<std::shared_ptr<SkillInfo>> selection) override;
  void Exit() override {}

 private:
  const GachaServices* _services;
};

}  // namespace Implementations::Skills
