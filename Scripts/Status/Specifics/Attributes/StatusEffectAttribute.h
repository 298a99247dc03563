#pragma once

#include <string_view>

#include "Fundamentals/Basics/AbstractAttribute.h"

namespace Implementations::Status {

/// Common base of the status markers. A hit that carries one under `EffectsTag`
/// is status damage, shown without blood.
class StatusEffectAttribute : public Fundamentals::AbstractAttribute<StatusEffectAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Status.StatusEffectAttribute, Game";
};

}  // namespace Implementations::Status
