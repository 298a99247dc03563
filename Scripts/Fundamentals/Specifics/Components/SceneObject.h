#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"
#include "Services/Assets/Basics/IAssetInstance.h"

namespace Implementations::Fundamentals {

/// A pooled scene instance made by the asset service: the component on the
/// root of an instance that carries its asset key and hands it back. `Release`
/// only raises `OnReleased`; the provider that made the instance listens while
/// it is in use and takes it back into its pool. Nothing of it is authored.
class SceneObject : public Engine::Registered<SceneObject, Engine::Component, ::Services::Assets::IAssetInstance> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Fundamentals.SceneObject, Game";

  const std::string& AssetGUID() const override { return _guid; }
  void SetAssetGUID(std::string guid) override { _guid = std::move(guid); }
  /// The scene object that carries this component.
  Engine::GameObject& AssetObject() const override { return GetGameObject(); }
  Engine::Event<::Services::Assets::IAssetInstance&>& OnReleased() override { return _onReleased; }

  /// Hands the instance back: raises `OnReleased` with it; nothing without listeners.
  virtual void Release();

 private:
  std::string _guid;
  Engine::Event<::Services::Assets::IAssetInstance&> _onReleased;
};

}  // namespace Implementations::Fundamentals
