#pragma once

namespace Engine {

/// A dispose step: runs when the scope that built the object ends, in reverse
/// registration order.
class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

}  // namespace Engine
