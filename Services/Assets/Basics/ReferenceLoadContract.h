#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Engine/Core/BasesOf.h"
#include "Engine/Serialization/ISerializable.h"
#include "Services/Assets/Basics/ReferenceContract.h"

namespace Services::Assets {

/// A request to load the asset of a reference (a template, a clip) without
/// instantiating it. `ReferenceLoadContract<>` is the class the provider serves.
template <class T = void>
class ReferenceLoadContract;

template <>
class ReferenceLoadContract<void> : public ReferenceContract {
 public:
  static constexpr std::string_view kTypeName = "Services.Assets.ReferenceLoadContract, Game";
  using RegisteredBases = Engine::BasesOf<ReferenceLoadContract<>, ReferenceContract>;

  /// The loaded asset; empty until loaded and after the contract is revoked.
  const std::shared_ptr<Engine::ISerializable>& AssetObject() const { return _assetObject; }
  void SetAssetObject(std::shared_ptr<Engine::ISerializable> asset) { _assetObject = std::move(asset); }

 private:
  std::shared_ptr<Engine::ISerializable> _assetObject;
};

/// The contract of an asset of kind T (a content class such as `Engine::Prefab`).
/// Content form: {"_assetReference": {"$asset": key}}.
template <class T>
class ReferenceLoadContract : public ReferenceLoadContract<void>, public IAssetsContract<T> {
  static_assert(std::is_base_of_v<Engine::ISerializable, T>, "a loaded asset is a content object");

 public:
  ReferenceLoadContract() = default;
  /// A new reference with the key of `other`; it shares none of its loads.
  explicit ReferenceLoadContract(const Engine::AssetReference& other) : _assetReference(other.Key()) {}

  Engine::AssetReference& AssetReference() override { return _assetReference; }
  /// The loaded asset as a T, or null.
  std::shared_ptr<T> TypedAssetObject() const { return std::dynamic_pointer_cast<T>(AssetObject()); }

  void Serialize(Engine::JsonArchive& archive) override { archive.Field("_assetReference", _assetReference); }

 private:
  Engine::AssetReference _assetReference;
};

}  // namespace Services::Assets
