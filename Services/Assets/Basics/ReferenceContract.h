#pragma once

#include <string_view>

#include "Engine/Content/AssetReference.h"
#include "Engine/Core/Registered.h"
#include "Services/Assets/Basics/IAssetsContract.h"

namespace Services::Assets {

/// A contract that names its asset by catalogue key. `ReferencesCount` is the
/// number of live objects, pooled or in use, that a provider made for this
/// contract object; it starts at 0 and is not authored.
class ReferenceContract : public Engine::Registered<ReferenceContract, IAssetsContract<>> {
 public:
  static constexpr std::string_view kTypeName = "Services.Assets.ReferenceContract, Game";

  int ReferencesCount() const { return _referencesCount; }
  /// Sets the count; a value below 0 stores 0.
  void SetReferencesCount(int count) { _referencesCount = count < 0 ? 0 : count; }

  /// The reference to the asset; its key is the asset's `AssetGUID`.
  virtual Engine::AssetReference& AssetReference() = 0;
  const Engine::AssetReference& AssetReference() const { return const_cast<ReferenceContract*>(this)->AssetReference(); }

 private:
  int _referencesCount = 0;
};

}  // namespace Services::Assets
