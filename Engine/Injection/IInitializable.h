#pragma once

namespace Engine {

/// An entry point's initialise step: runs after every object of the scope is
/// built and injected, before any post-initialise step, in registration order.
class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

}  // namespace Engine
