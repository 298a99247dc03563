#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Loading/Basics/LoadingParameters.h"
#include "Services/Assets/Basics/ReferenceLoadContract.h"

namespace Implementations::Loading {

/// A scene set: its scenes in load order and the templates to preload before
/// them. Content form: {"$type": "Implementations.Loading.LoadingData, Game",
/// "_loadingParameters": {"$values": [...]}, "_preloadContracts": {"$values":
/// [{"$type": "Services.Assets.ReferenceLoadContract`1[[Engine.Prefab, Engine]], Game",
/// "_assetReference": {"$asset": key}}]}}.
class LoadingData : public Engine::Registered<LoadingData, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Loading.LoadingData, Game";

  const std::vector<LoadingParameters>& LoadingParametersList() const { return _loadingParameters; }
  const std::vector<std::shared_ptr<::Services::Assets::ReferenceLoadContract<>>>& PreloadContracts() const {
    return _preloadContracts;
  }

  // Authoring and tests.
  std::vector<LoadingParameters>& MutableLoadingParameters() { return _loadingParameters; }
  std::vector<std::shared_ptr<::Services::Assets::ReferenceLoadContract<>>>& MutablePreloadContracts() {
    return _preloadContracts;
  }

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  std::vector<LoadingParameters> _loadingParameters;
  std::vector<std::shared_ptr<::Services::Assets::ReferenceLoadContract<>>> _preloadContracts;
};

}  // namespace Implementations::Loading
