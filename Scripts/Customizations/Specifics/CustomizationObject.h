#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Assets/Basics/AssetsManager.h"
#include "Customizations/Basics/CustomizationsManager.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Engine/Tasks/Task.h"
#include "Fundamentals/Specifics/Attributes/ObjectificationAttribute.h"

namespace Engine {
class Resolver;
}

namespace Implementations::Customizations {

/// Stands for one customisable place ("_customizationDataId") and shows its chosen option's
/// object under "_customizationViewContainer" (this object's transform when unset). It shows
/// the stored choice when enabled and follows later changes while enabled. The old object
/// stays until the new one is ready; then the old one is released with its contract.
class CustomizationObject : public Engine::Registered<CustomizationObject, Engine::Component>,
                            public Engine::Injectable<CustomizationObject> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Customizations.CustomizationObject, Game";

  /// Takes the customisations and assets managers; a scope without them (a test of another
  /// feature) leaves the object showing nothing, with one warning.
  void Construct(Engine::Resolver& resolver);
  /// Binds the managers directly (building without a container).
  void Setup(CustomizationsManager& customizationsManager, Assets::AssetsManager& assetsManager);
  const std::string& CustomizationDataId() const { return _customizationDataId; }
  void SetCustomizationDataId(std::string id) { _customizationDataId = std::move(id); }
  /// The object shown now (empty before the first option arrives).
  Engine::ObjectHandle ShownObject() const { return _customizationViewObject; }

  void OnEnable() override;
  void OnDisable() override;
  /// Shows the chosen option's object (started, not awaited); nothing without a choice or a contract.
  void Display();

  /// Reads "_customizationDataId" and "_customizationViewContainer" (an object reference).
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> DisplayAsync(std::shared_ptr<Fundamentals::ObjectificationAttribute::Contract> contract, int request);

  std::string _customizationDataId;
  Engine::ObjectHandle _customizationViewContainer;
  CustomizationsManager* _customizationsManager = nullptr;
  Assets::AssetsManager* _assetsManager = nullptr;
  std::shared_ptr<CustomizationsManager> _customizationsManagerHeld;  // set when injected by a scope
  std::shared_ptr<Assets::AssetsManager> _assetsManagerHeld;
  std::shared_ptr<Fundamentals::ObjectificationAttribute::Contract> _customizationViewContract;
  Engine::ObjectHandle _customizationViewObject;
  Engine::SubscriptionToken _changedSubscription;
  int _request = 0;  // the newest display asked for; an older one that finishes late is dropped
};

}  // namespace Implementations::Customizations
