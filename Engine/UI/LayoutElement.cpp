/*
 * Passes an element's layout overrides through the archive, bumping the UI revision itself because
 * the archive works on the fields directly rather than through the setters.
 */
#include "Engine/UI/LayoutElement.h"

#include "Engine/Serialization/JsonArchive.h"
#include "Engine/UI/UiRevision.h"

namespace Engine {

void LayoutElement::Serialize(JsonArchive& archive) {
  UiRevision::Bump();
  archive.Field("_minWidth", _minWidth);
  archive.Field("_minHeight", _minHeight);
  archive.Field("_preferredWidth", _preferredWidth);
  archive.Field("_preferredHeight", _preferredHeight);
  archive.Field("_flexibleWidth", _flexibleWidth);
  archive.Field("_flexibleHeight", _flexibleHeight);
  archive.Field("_ignoreLayout", _ignoreLayout);
}

}  // namespace Engine
