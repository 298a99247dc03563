#pragma once

#include <string>

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Conditions {

class Condition;

/// The per-use state of a condition tree, for records that keep only progress: the
/// satisfied and active flags, a value condition's current value and, in list order,
/// the states of a composite's or a Not's children. The authored settings (ids, targets,
/// amounts) stay in the asset: an owner rebuilds the condition from the asset and lays the
/// saved state over the rebuilt copy before injecting and initialising it.
/// Saved form: {"$type": "Implementations.Conditions.ConditionState, Game", "_wasSatisfied",
/// "_isActive", "_currentValue" (value conditions only), "_conditions" (children only)}.
class ConditionState {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Conditions.ConditionState, Game";

  /// The state of `condition` and its children.
  static Engine::Json Capture(const Condition& condition);
  /// Lays `state` over `condition` (not yet initialised): flags and current values, then the
  /// children's states by position. A child state beyond the tree's children is ignored, and
  /// a member of the wrong kind fails with `JsonError` naming `file` and the path.
  static void Apply(const Engine::Json& state, Condition& condition, const std::string& file);
};

}  // namespace Implementations::Conditions
