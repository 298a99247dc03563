#pragma once

#include <memory>

#include "Conditions/Basics/ValueCondition.h"

namespace Implementations::Conditions {

/// Holds when the current value equals the target (false before `Initialize`).
template <class T>
class EqualCondition : public ValueCondition<T> {
 public:
  bool IsSatisfying() const override { return this->Initialized() && this->Compare() == 0; }
  std::shared_ptr<Condition> CopyInstance() const override {
    auto copy = std::make_shared<EqualCondition>();
    this->CopyValuesTo(*copy);
    return copy;
  }
};

}  // namespace Implementations::Conditions
