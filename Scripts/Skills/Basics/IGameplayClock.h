#pragma once

namespace Implementations::Skills {

/// What the level-up screen needs of the level clock: game time stands still while it is open.
class IGameplayClock {
 public:
  virtual ~IGameplayClock() = default;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
};

}  // namespace Implementations::Skills
