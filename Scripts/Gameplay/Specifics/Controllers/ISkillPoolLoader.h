#pragma once

namespace Implementations::Gameplay {

/// What the gameplay controller needs of the level-up draw: build the level's skill pool at the start of a run.
class ISkillPoolLoader {
 public:
  virtual ~ISkillPoolLoader() = default;
  virtual void LoadGacha() = 0;
};

}  // namespace Implementations::Gameplay
