/*
 * Maps the two factors to their content keys, which carry no leading underscore, unlike the
 * members.
 */
#include "Units/Basics/MetaModifiers.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Units {

void MetaModifiers::Serialize(Engine::JsonArchive& archive) {
  archive.Field("HealthModifier", _healthModifier);
  archive.Field("DamageModifier", _damageModifier);
}

}  // namespace Implementations::Units
