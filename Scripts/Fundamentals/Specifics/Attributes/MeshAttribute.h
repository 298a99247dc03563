#pragma once

#include <string>
#include <string_view>

#include "Fundamentals/Specifics/Attributes/Detail/ReferenceKind.h"
#include "Fundamentals/Specifics/Parts/Mesh.h"

namespace Implementations::Fundamentals {

/// A mesh asset reference.
class MeshAttribute : public Detail::ReferenceKind<MeshAttribute, AssetReference<Mesh>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.MeshAttribute, Game";

  using ReferenceKind::ReferenceKind;

  /// The catalogue key of the drawn mesh asset content gives for this one ("_asset"), or empty.
  /// A key, not a loaded asset, so item data that carry it stay plain records.
  const std::string& AssetKey() const { return _asset; }
  void SetAssetKey(std::string key) { _asset = std::move(key); }

  /// Reads or writes "_asset".
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::string _asset;
};

}  // namespace Implementations::Fundamentals
