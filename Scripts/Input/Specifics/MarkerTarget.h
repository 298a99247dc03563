#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Data/Basics/DataManager.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Implementations::Input {

class CustomMarkerController;

/// Something the screen marker can point at: registered with the marker
/// controller ("Custom Markers Controller") while enabled, found by the
/// `UniqueIdAttribute` (`ParametersTag`) of its container; the marker follows
/// this object's position. Content: "_attributable".
class MarkerTarget : public Engine::Registered<MarkerTarget, Engine::Component>,
                     public Engine::Injectable<MarkerTarget> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Input.MarkerTarget, Game";

  void Construct(std::shared_ptr<Data::DataManager> dataManager);
  void SetMarkersController(CustomMarkerController* controller);
  void SetAttributable(Engine::Component* attributable) {
    _attributable = Engine::ComponentHandle<Engine::Component>(attributable);
  }
  /// The container's unique id; empty without one.
  std::string Id() const;

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::Component> _attributable;
  Engine::ComponentHandle<CustomMarkerController> _markersController;
};

}  // namespace Implementations::Input
