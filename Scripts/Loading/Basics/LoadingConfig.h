#pragma once

#include <memory>
#include <string_view>

#include "Engine/Content/AssetPtr.h"
#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Loading/Basics/LoadingData.h"

namespace Implementations::Loading {

/// The scene sets of the start-up flow. Content form: {"$type":
/// "Implementations.Loading.LoadingConfig, Game", "_basicsLoadingData": {"$asset": key}
/// or null, "_initialLoadingData": {"$asset": key}, "_initialTutorialLoadingData": {"$asset": key}}.
class LoadingConfig : public Engine::Registered<LoadingConfig, Engine::ISerializable> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Loading.LoadingConfig, Game";

  /// Loaded once at start and never unloaded; may be absent.
  const std::shared_ptr<LoadingData>& BasicsLoadingData() const { return _basicsLoadingData.Shared(); }
  /// The main-menu set.
  const std::shared_ptr<LoadingData>& InitialLoadingData() const { return _initialLoadingData.Shared(); }
  /// The set of the first, tutorial level.
  const std::shared_ptr<LoadingData>& InitialTutorialLoadingData() const { return _initialTutorialLoadingData.Shared(); }

  // Authoring and tests.
  void SetBasicsLoadingData(std::shared_ptr<LoadingData> data) { _basicsLoadingData = std::move(data); }
  void SetInitialLoadingData(std::shared_ptr<LoadingData> data) { _initialLoadingData = std::move(data); }
  void SetInitialTutorialLoadingData(std::shared_ptr<LoadingData> data) { _initialTutorialLoadingData = std::move(data); }

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::AssetPtr<LoadingData> _basicsLoadingData;
  Engine::AssetPtr<LoadingData> _initialLoadingData;
  Engine::AssetPtr<LoadingData> _initialTutorialLoadingData;
};

}  // namespace Implementations::Loading
