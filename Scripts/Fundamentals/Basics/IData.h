#pragma once

namespace Implementations::Fundamentals {

/// Marker of every data object that views, convertors and containers pass around.
class IData {
 public:
  virtual ~IData() = default;
};

}  // namespace Implementations::Fundamentals
