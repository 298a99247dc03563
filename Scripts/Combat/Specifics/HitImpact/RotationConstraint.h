#pragma once

#include <string_view>

#include "Engine/Scene/Component.h"

#include "Engine/Core/Registered.h"

namespace Implementations::Combat {

/// A per-bone rotation constraint of the animation rig: its weight, from 0 to 1,
/// blends a driven rotation into the skeleton. The window's skinning reads it; the
/// game's flinches only drive the weight.
///
/// Content: "_weight" (0 to 1).
class RotationConstraint : public Engine::Registered<RotationConstraint, Engine::Component> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.RotationConstraint, Game";

  float Weight() const { return _weight; }
  /// Clamped to [0, 1].
  void SetWeight(float weight);

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  float _weight = 0.0f;
};

}  // namespace Implementations::Combat
