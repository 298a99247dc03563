/*
 * Maps the definition list to one JSON field, the same call serving both directions.
 */
#include "Characters/Basics/CharactersConfig.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Characters {

void CharactersConfig::Serialize(Engine::JsonArchive& archive) { archive.Field("_charactersData", _charactersData); }

}  // namespace Implementations::Characters
