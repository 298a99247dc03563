#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Fundamentals/Specifics/Attributes/MaterialAttribute.h"
#include "Fundamentals/Specifics/Attributes/RendererAttribute.h"
#include "Fundamentals/Specifics/Handlers/Detail/PartBinder.h"

namespace Implementations::Fundamentals {

/// Puts each new material of the first `MaterialAttribute` under `_tag` into slot
/// `_materialIndex` of the renderer held by the first `RendererAttribute`,
/// keeping the other slots. A slot outside the renderer's list is skipped with a warning.
class MaterialAttributeHandler : public Detail::PartBinder<RendererAttribute, MaterialAttribute> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.MaterialAttributeHandler, Game";
  using RegisteredBases = Engine::BasesOf<MaterialAttributeHandler, AttributeHandler>;

  void SetMaterialIndex(int index) { _materialIndex = index; }

  /// Reads or writes "_isActive", "_tag" and "_materialIndex".
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  void Apply(const AssetReference<Material>& material) override;

  int _materialIndex = 0;
};

}  // namespace Implementations::Fundamentals
