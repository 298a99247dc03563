#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Scene/Component.h"
#include "Fundamentals/Basics/IAttributable.h"

namespace Implementations::Fundamentals {

/// The container that is a scene component (the inventory). Its map comes from
/// authored data, read in the "_attributes" Key/Value pair form.
class AttributableComponent : public Engine::Component, public IAttributable {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.AttributableComponent, Game";
  using RegisteredBases = Engine::BasesOf<AttributableComponent, IAttributable>;

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  AttributableComponent() = default;
};

}  // namespace Implementations::Fundamentals
