#pragma once

namespace Engine {

class Resolver;

/// An object injected through its run-time class, for objects held by a base
/// (scene components, installers, configured helpers). Implement it with
/// `Injectable<Self>` rather than by hand.
class IInjectable {
 public:
  virtual ~IInjectable() = default;
  /// Calls the run-time class's `Construct` with parameters from `resolver`.
  virtual void InjectWith(Resolver& resolver) = 0;
};

}  // namespace Engine
