#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Fundamentals/Specifics/Components/SceneObject.h"

namespace Implementations::Fundamentals {

/// A pooled scene instance that is also an attribute container (units,
/// weapons, projectiles, drops). Its map comes from authored data, read in the
/// "_attributes" Key/Value pair form, and stays from one use to the next.
class AttributableSceneObject : public Engine::Registered<AttributableSceneObject, SceneObject, IAttributable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.AttributableSceneObject, Game";

  void Serialize(Engine::JsonArchive& archive) override;
};

}  // namespace Implementations::Fundamentals
