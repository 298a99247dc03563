/*
 * Reads and writes one tab record and, on reading, turns its screen name into the class that the
 * navigation bar shows and hides.
 */
#include "Menus/Specifics/Navigation/NavigationTab.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Serialization/JsonArchive.h"
#include "UI/Specifics/Views/Button.h"

namespace Implementations::Menus {

void NavigationTab::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_button", _button);
  archive.Field("_screen", _screen);
  archive.Field("_layer", _layer);
  if (archive.IsReading()) {
    // Needs _screen, so it follows the fields above; writing stores the name only.
    const Engine::TypeInfo* info = archive.Registry().Find(std::string_view(_screen));
    if (info == nullptr) archive.Fail("\"_screen\" to name a registered UI element class, not '" + _screen + "'");
    _screenClass = info->type;
  }
}

}  // namespace Implementations::Menus
