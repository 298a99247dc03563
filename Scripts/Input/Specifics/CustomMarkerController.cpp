/*
 * Keeps a list of marker targets, at most one of them current, and moves a UI rectangle over the
 * current one late in each frame. Targets and the camera are held by handle, so one that is gone
 * reads as null and the marker is hidden. The data manager delivers the camera and is held weakly.
 */
#include "Input/Specifics/CustomMarkerController.h"

#include <algorithm>

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScreenMetrics.h"
#include "Game/Basics/Constants.h"
#include "Input/Specifics/MarkerTarget.h"

namespace Implementations::Input {

void CustomMarkerController::Construct(std::shared_ptr<Data::DataManager> dataManager) {
  _dataManager = dataManager;
  if (!dataManager) return;
  dataManager->SetData<CustomMarkerController>(kDataId, this);
  // Takes the camera known now and passes the handler for later changes, so it does not matter
  // whether the camera is registered before or after this component.
  HandleCameraReceiving(dataManager->GetData<Engine::Camera>(
      Game::Constants::MainCamera,
      Data::DataUpdateHandler<Engine::Camera>(*this, &CustomMarkerController::HandleCameraReceiving)));
}

void CustomMarkerController::HandleCameraReceiving(Engine::Camera* camera) {
  _camera = Engine::ComponentHandle<Engine::Camera>(camera);
}

void CustomMarkerController::SetMarker(Engine::Canvas* canvas, Engine::RectTransform* marker) {
  _uiCanvas = Engine::ComponentHandle<Engine::Canvas>(canvas);
  _marker = Engine::ComponentHandle<Engine::RectTransform>(marker);
}

MarkerTarget* CustomMarkerController::CurrentTarget() const { return _currentTarget.Get(); }

void CustomMarkerController::ActivateMarker(const std::string& id) {
  // Cleared before the search, so an unknown id leaves no target and the next LateUpdate hides the
  // marker. The id is not remembered: a target registered later becomes current only through
  // another call.
  _currentTarget = {};
  for (const auto& handle : _markerTargets) {
    MarkerTarget* target = handle.Get();
    if (target != nullptr && target->Id() == id) {
      _currentTarget = handle;
      return;
    }
  }
}

void CustomMarkerController::RegisterMarker(MarkerTarget& target) {
  _markerTargets.push_back(Engine::ComponentHandle<MarkerTarget>(&target));
}

void CustomMarkerController::UnregisterMarker(MarkerTarget& target) {
  if (_currentTarget.Get() == &target) _currentTarget = {};
  // Also drops handles whose target is already gone, and every entry of a target that was
  // registered twice.
  std::erase_if(_markerTargets, [&](const auto& handle) { return handle.Get() == &target || !handle.IsValid(); });
}

void CustomMarkerController::LateUpdate() {
  Engine::RectTransform* marker = _marker.Get();
  if (marker == nullptr) return;
  const MarkerTarget* target = _currentTarget.Get();
  const Engine::Camera* camera = _camera.Get();
  const Engine::Canvas* canvas = _uiCanvas.Get();
  // Stays false unless target, camera and canvas all exist and the target is in front, so each
  // missing piece hides the marker.
  bool shown = false;
  if (target != nullptr && camera != nullptr && canvas != nullptr) {
    const glm::vec3 screen = camera->WorldToScreenPoint(target->GetGameObject().GetTransform().Position());
    // A point behind the camera can still yield an x and y, so the depth has to be tested before
    // they are used.
    if (screen.z > 0.0f) {
      const glm::vec2 centre{Engine::ScreenMetrics::Width() / 2.0f, Engine::ScreenMetrics::Height() / 2.0f};
      // Pixels from the screen centre become canvas units. On a 1920 x 1080 screen at scale factor
      // 2, the point (1440, 810) is (480, 270) from the centre and gives (240, 135).
      marker->SetAnchoredPosition((glm::vec2(screen) - centre) / canvas->ScaleFactor());
      shown = true;
    }
  }
  // SetActive is called just on a change, not every frame.
  if (marker->GetGameObject().ActiveSelf() != shown) marker->GetGameObject().SetActive(shown);
}

void CustomMarkerController::OnDestroy() {
  // The handler is built from the same object and method as in Construct, so that it matches the
  // one to remove.
  if (auto dataManager = _dataManager.lock())
    dataManager->UnsubscribeToDataUpdates<Engine::Camera>(
        Game::Constants::MainCamera,
        Data::DataUpdateHandler<Engine::Camera>(*this, &CustomMarkerController::HandleCameraReceiving));
}

void CustomMarkerController::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_uiCanvas", _uiCanvas);
  archive.Field("_marker", _marker);
}

}  // namespace Implementations::Input
