/*
 * Serialises the save key, the initial options and the list of customisable places, and checks the
 * key and the list after a read, so that bad authored data is reported at load; writing skips the
 * checks.
 */
#include "Customizations/Basics/CustomizationsConfig.h"

#include <set>

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Customizations {

void CustomizationsConfig::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_customizationDatabaseKey", _customizationDatabaseKey);
  archive.Field("_customizationsInitOptions", _customizationsInitOptions);
  archive.Field("_customizationsData", _customizationsData);
  if (!archive.IsReading()) return;
  if (_customizationDatabaseKey.empty())
    archive.Fail("expected \"_customizationDatabaseKey\", the save key of the room's choices");
  std::set<std::string> ids;
  for (std::size_t i = 0; i < _customizationsData.size(); ++i) {
    if (!_customizationsData[i])
      archive.Fail("expected a customisation in \"_customizationsData\" entry " + std::to_string(i) + ", found null");
    const std::string id = _customizationsData[i]->Id();
    // `insert` reports false for an id already in the set. Empty ids are exempt: "wall", "", ""
    // passes, while "wall", "", "wall" fails at the third entry.
    if (!id.empty() && !ids.insert(id).second)
      archive.Fail("expected each customisation id once in \"_customizationsData\"; \"" + id + "\" is repeated");
  }
}

}  // namespace Implementations::Customizations
