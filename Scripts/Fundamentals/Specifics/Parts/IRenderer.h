#pragma once

#include <vector>

#include "Fundamentals/Specifics/Parts/AssetReference.h"
#include "Fundamentals/Specifics/Parts/Material.h"

namespace Implementations::Fundamentals {

/// What the material binder needs of a renderer component: its material list.
/// The engine's renderer implements it once it exists.
class IRenderer {
 public:
  virtual ~IRenderer() = default;
  /// A copy of the renderer's material slots.
  virtual std::vector<AssetReference<Material>> GetMaterials() const = 0;
  virtual void SetMaterials(std::vector<AssetReference<Material>> materials) = 0;
};

}  // namespace Implementations::Fundamentals
