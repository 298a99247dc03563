/*
 * Enabling remembers the camera's size and field of view, and `Fit` derives the widened values
 * from them. `Update` fits again when the screen's pixel size changes, and disabling writes the
 * remembered values back. `_fitted` tells whether those values are valid.
 */
#include "Cameras/Specifics/SecondaryCameraScaleAdjuster.h"

#include "Cameras/Basics/AspectFit.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Cameras {

void SecondaryCameraScaleAdjuster::OnEnable() {
  Engine::Camera* camera = _camera.Get();
  if (camera == nullptr) return;
  // Must be read before `Fit`, which overwrites both on the camera.
  _initialOrthographicSize = camera->OrthographicSize();
  _initialFieldOfView = camera->FieldOfView();
  _fitted = true;
  Fit();
}

void SecondaryCameraScaleAdjuster::Update() {
  if (_fitted && (Engine::Screen::Width() != _fittedWidth || Engine::Screen::Height() != _fittedHeight)) Fit();
}

void SecondaryCameraScaleAdjuster::OnDisable() {
  Engine::Camera* camera = _camera.Get();
  if (!_fitted || camera == nullptr) return;
  camera->SetOrthographicSize(_initialOrthographicSize);
  camera->SetFieldOfView(_initialFieldOfView);
  _fitted = false;
  _factor = 1.0f;
}

void SecondaryCameraScaleAdjuster::Fit() {
  Engine::Camera* camera = _camera.Get();
  if (camera == nullptr) return;
  _fittedWidth = Engine::Screen::Width();
  _fittedHeight = Engine::Screen::Height();
  // A 1080 x 2400 screen has aspect 0.45, so a target of 0.5625 gives factor 1.25.
  const float screenAspect = static_cast<float>(_fittedWidth) / static_cast<float>(_fittedHeight);
  _factor = AspectFit::Factor(_targetAspect, screenAspect);
  // Scaling the remembered size, not the current one, keeps repeated fits from compounding.
  camera->SetOrthographicSize(_initialOrthographicSize * _factor);
  camera->SetFieldOfView(AspectFit::FitFieldOfView(_initialFieldOfView, _factor));
}

void SecondaryCameraScaleAdjuster::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_targetAspect", _targetAspect);
  archive.Field("_camera", _camera);
}

}  // namespace Implementations::Cameras
