#pragma once

namespace Engine {

/// An entry point's post-initialise step: runs after every initialise step of
/// the scope, in registration order.
class IPostInitializable {
 public:
  virtual ~IPostInitializable() = default;
  virtual void PostInitialize() = 0;
};

}  // namespace Engine
