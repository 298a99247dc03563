#pragma once

namespace Implementations::Interplay {

/// Marks anything the player's character can act on by walking into it.
class IInterplayObject {
 public:
  virtual ~IInterplayObject() = default;
};

}  // namespace Implementations::Interplay
