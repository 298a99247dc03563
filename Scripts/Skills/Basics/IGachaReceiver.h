#pragma once

#include <memory>

#include "Skills/Basics/SkillInfo.h"

namespace Implementations::Skills {

/// Takes the skill the player picked on the level-up screen.
class IGachaReceiver {
 public:
  virtual ~IGachaReceiver() = default;
  virtual void ReceiveChosenData(const std::shared_ptr<SkillInfo>& skill) = 0;
};

}  // namespace Implementations::Skills
