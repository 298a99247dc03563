#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Core/Event.h"

namespace Engine {
class GameObject;
}

namespace Services::Assets {

/// A scene object that the asset service can pool: a component on the root of
/// an instance made from an asset. The provider that made it writes its key
/// and listens to `OnReleased` while the instance is in use.
class IAssetInstance {
 public:
  static constexpr std::string_view kTypeName = "Services.Assets.IAssetInstance, Game";
  using RegisteredBases = Engine::BasesOf<IAssetInstance>;

  virtual ~IAssetInstance() = default;

  /// The key of the asset the instance was made from.
  virtual const std::string& AssetGUID() const = 0;
  virtual void SetAssetGUID(std::string guid) = 0;
  /// The scene object that carries the instance.
  virtual Engine::GameObject& AssetObject() const = 0;
  /// Raised with the instance when it is done with and goes back to its provider.
  virtual Engine::Event<IAssetInstance&>& OnReleased() = 0;
};

}  // namespace Services::Assets
