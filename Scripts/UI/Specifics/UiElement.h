#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Data/Basics/DataManager.h"
#include "Engine/Core/BasesOf.h"
#include "Engine/Core/Event.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/UI/Interactable.h"
#include "Services/Assets/Basics/IAssetInstance.h"

namespace Engine {
class Transform;
}

namespace Implementations::UI {

class UiContainer;

/// The base of every piece of UI, from a screen to a list row: a pointer
/// target and a pooled instance of its asset. An element is shown while a
/// layer container holds it (as its child, active) and hidden under the scene
/// object registered as "UI Hidden" (inactive); with auto release (the
/// default) each deactivation hands it back to its pool. Content:
/// the interactable's fields, "_autoRelease".
class UiElement : public Engine::Interactable,
                  public ::Services::Assets::IAssetInstance,
                  public Engine::Injectable<UiElement> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.UiElement, Game";
  using RegisteredBases = Engine::BasesOf<UiElement, Engine::Interactable>;

  /// Takes the registry and asks it for "UI Hidden", now and whenever it is published later.
  void Construct(std::shared_ptr<Data::DataManager> dataManager);

  /// Moves the element into `container` (child of it, active), or with none
  /// (or a destroyed one) under "UI Hidden", inactive; then raises
  /// `OnContainerChanged`. The deactivation releases an auto-release element
  /// to its pool inside this call.
  void SetContainer(UiContainer* container);
  /// The container showing the element, or null.
  UiContainer* Container() const;
  bool AutoRelease() const { return _autoRelease; }
  void SetAutoRelease(bool autoRelease) { _autoRelease = autoRelease; }
  /// Hands the element back to its pool, whatever `AutoRelease` says.
  void Release();

  const std::string& AssetGUID() const override { return _guid; }
  void SetAssetGUID(std::string guid) override { _guid = std::move(guid); }
  Engine::GameObject& AssetObject() const override { return GetGameObject(); }
  Engine::Event<::Services::Assets::IAssetInstance&>& OnReleased() override { return _onReleased; }

  /// Raised with the element after every container change.
  Engine::Event<UiElement&> OnContainerChanged;

  void OnDisable() override;
  void OnDestroy() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  void HideParentPublished(Engine::Transform* transform);

  bool _autoRelease = true;
  Engine::ComponentHandle<UiContainer> _container;
  std::weak_ptr<Data::DataManager> _dataManager;  // the run's registry, set by Construct; may end first
  Engine::ComponentHandle<Engine::Transform> _hideParent;
  std::string _guid;
  Engine::Event<::Services::Assets::IAssetInstance&> _onReleased;
};

}  // namespace Implementations::UI
