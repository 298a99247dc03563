#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Fundamentals/Specifics/Components/AttributableSceneObject.h"

namespace Implementations::Combat {

/// The pooled attributable projectile. Its flight, hits and release come with
/// the combat code; here it is the kind that projectile contracts name.
class Projectile : public Fundamentals::AttributableSceneObject {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.Projectile, Game";
  using RegisteredBases = Engine::BasesOf<Projectile, Fundamentals::AttributableSceneObject>;
};

}  // namespace Implementations::Combat
