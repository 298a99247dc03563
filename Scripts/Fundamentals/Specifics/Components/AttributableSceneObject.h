#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Fundamentals/Specifics/Components/SceneObject.h"

namespace Implementations::Fundamentals {

/// A pooled scene instance that is also an attribute container (units,
/// weapons, projectiles, drops). Its map comes from authored data, read in the
/// "_attributes" Key/Value pair form, and stays from one use to the next.
class AttributableSceneObject : public SceneObject, public IAttributable {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.AttributableSceneObject, Game";
  using RegisteredBases = Engine::BasesOf<AttributableSceneObject, SceneObject, IAttributable>;

  void Serialize(Engine::JsonArchive& archive) override;
};

}  // namespace Implementations::Fundamentals
