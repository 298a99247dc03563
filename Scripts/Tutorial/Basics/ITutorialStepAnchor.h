#pragma once

#include <string>

namespace Implementations::Tutorial {

/// What the tutorial manager knows of a step anchor: the step id it serves, and the calls
/// it receives when that step becomes current and when it completes.
class ITutorialStepAnchor {
 public:
  virtual ~ITutorialStepAnchor() = default;
  virtual const std::string& Id() const = 0;
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
};

}  // namespace Implementations::Tutorial
