/*
 * Sets an element's size on one axis to the minimum or preferred size that LayoutRebuilder reports
 * for that element. An unconstrained axis, or an object without a RectTransform, is left as it is.
 */
#include "Engine/UI/ContentSizeFitter.h"

#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiRevision.h"

namespace Engine {

void ContentSizeFitter::Fit(Axis axis) {
  const FitMode mode = axis == Axis::Horizontal ? _horizontalFit : _verticalFit;
  RectTransform* rect = GetComponent<RectTransform>();
  if (mode == FitMode::Unconstrained || rect == nullptr) return;
  const float size =
      mode == FitMode::MinSize ? LayoutRebuilder::MinSize(*rect, axis) : LayoutRebuilder::PreferredSize(*rect, axis);
  // The other axis is not passed on, so its size stays whatever its own fit made it.
  rect->SetSizeWithCurrentAnchors(axis, size);
}

void ContentSizeFitter::Serialize(JsonArchive& archive) {
  UiRevision::Bump();
  archive.Field("_horizontalFit", _horizontalFit);
  archive.Field("_verticalFit", _verticalFit);
}

}  // namespace Engine
