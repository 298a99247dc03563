#pragma once

namespace Implementations::Characteristics {

/// Marks the characteristic that is a weapon's main stat.
class IMainCharacteristic {
 public:
  virtual ~IMainCharacteristic() = default;
};

}  // namespace Implementations::Characteristics
