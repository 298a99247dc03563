#pragma once

namespace Implementations::Interplay {

class IInterplayObject;

/// What the player's side does with one kind of interplay object: starts on entering it,
/// breaks off on leaving it.
class IInterplayBehaviour {
 public:
  virtual ~IInterplayBehaviour() = default;
  virtual void Interplay(IInterplayObject& object) = 0;
  virtual void Break(IInterplayObject& object) = 0;
};

}  // namespace Implementations::Interplay
