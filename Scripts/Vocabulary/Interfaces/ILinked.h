#pragma once

namespace Implementations::Units {

/// A component that receives an object of its unit from a linker of the same
/// object when the linker is enabled. The link is valid for that call; keep a
/// handle to it, not the reference.
template <class TType>
class ILinked {
 public:
  virtual ~ILinked() = default;
  virtual void SetLink(TType& link) = 0;
};

}  // namespace Implementations::Units
