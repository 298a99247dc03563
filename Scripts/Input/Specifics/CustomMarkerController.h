#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Basics/DataManager.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace Engine

namespace Implementations::Input {

class MarkerTarget;

/// The screen marker over the current marker target: after all per-frame
/// updates the target's position is projected through the camera registered as
/// "Main Camera"; in front of the camera the marker is placed there (in the
/// canvas's units, relative to its centre, so the marker is anchored at the
/// canvas centre) and shown, otherwise hidden. It publishes itself as "Custom
/// Markers Controller". Content: "_uiCanvas", "_marker" (a rectangle).
class CustomMarkerController : public Engine::Registered<CustomMarkerController, Engine::Component>,
                               public Engine::Injectable<CustomMarkerController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Input.CustomMarkerController, Game";
  static constexpr std::string_view kDataId = "Custom Markers Controller";

  void Construct(std::shared_ptr<Data::DataManager> dataManager);
  void HandleCameraReceiving(Engine::Camera* camera);
  void SetMarker(Engine::Canvas* canvas, Engine::RectTransform* marker);

  /// The current target becomes the first registered one whose id is `id`, or none.
  void ActivateMarker(const std::string& id);
  void RegisterMarker(MarkerTarget& target);
  /// Forgets the target; the current one becomes none when it was this one.
  void UnregisterMarker(MarkerTarget& target);
  MarkerTarget* CurrentTarget() const;

  void LateUpdate() override;
  void OnDestroy() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::Canvas> _uiCanvas;
  Engine::ComponentHandle<Engine::RectTransform> _marker;
  std::vector<Engine::ComponentHandle<MarkerTarget>> _markerTargets;
  Engine::ComponentHandle<MarkerTarget> _currentTarget;
  Engine::ComponentHandle<Engine::Camera> _camera;
  std::weak_ptr<Data::DataManager> _dataManager;
};

}  // namespace Implementations::Input
