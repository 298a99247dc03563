/*
 * Ties the unit lists and the multipliers to their content keys; renaming a key here breaks the
 * link to existing content.
 */
#include "Units/Basics/UnitsConfig.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Units {

void UnitsConfig::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_playerUnitsData", _playerUnitsData);
  archive.Field("_enemyUnitsData", _enemyUnitsData);
  archive.Field("_loopStepModifiers", _loopStepModifiers);
  archive.Field("_enemiesMetaModifiers", _enemiesMetaModifiers);
}

}  // namespace Implementations::Units
