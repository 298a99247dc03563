#pragma once

#include <string_view>

#include "Fundamentals/Specifics/Attributes/Detail/ReferenceKind.h"
#include "Fundamentals/Specifics/Parts/Sprite.h"

namespace Implementations::Fundamentals {

/// A sprite asset reference. `SetValue` always stores and raises `OnValueChanged`
/// only, never `OnChanged`; `SetInstance` takes a different sprite with both events.
class SpriteAttribute : public Detail::ReferenceKind<SpriteAttribute, AssetReference<Sprite>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.SpriteAttribute, Game";

  using ReferenceKind::ReferenceKind;

  virtual void SetValue(AssetReference<Sprite> value);
};

}  // namespace Implementations::Fundamentals
