#pragma once

#include <string>

namespace Implementations::UI {

/// What the screens may ask of the tutorial: whether a sequence has been passed. The
/// tutorial registers itself under this interface, so a screen that unlocks a control by a
/// lesson needs no include of the tutorial.
class ITutorialProgress {
 public:
  virtual ~ITutorialProgress() = default;
  /// True once the sequence `sequenceId` has been passed (saved in the tutorial's record).
  virtual bool IsTutorialSequenceCompleted(const std::string& sequenceId) const = 0;
};

}  // namespace Implementations::UI
