#pragma once

#include <string_view>

#include "Engine/Content/AssetReference.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::Loading {

/// One scene of a scene set. Content form: {"_assetReference": {"$asset": key},
/// "_loadSceneMode": 0 (single: replaces every loaded scene) or 1 (additive),
/// "_isActive": true to make it the active scene once loaded, "_isUnloadable":
/// true to keep it loaded when its set is unloaded}.
class LoadingParameters : public Engine::Registered<LoadingParameters, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Loading.LoadingParameters, Game";

  LoadingParameters() = default;
  LoadingParameters(std::string sceneKey, Engine::LoadSceneMode mode, bool isActive, bool isUnloadable)
      : _assetReference(std::move(sceneKey)), _loadSceneMode(mode), _isActive(isActive), _isUnloadable(isUnloadable) {}

  const Engine::AssetReference& AssetReference() const { return _assetReference; }
  Engine::LoadSceneMode LoadSceneMode() const { return _loadSceneMode; }
  bool IsActive() const { return _isActive; }
  bool IsUnloadable() const { return _isUnloadable; }

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::AssetReference _assetReference;
  Engine::LoadSceneMode _loadSceneMode = Engine::LoadSceneMode::Additive;
  bool _isActive = false;
  bool _isUnloadable = false;
};

}  // namespace Implementations::Loading
