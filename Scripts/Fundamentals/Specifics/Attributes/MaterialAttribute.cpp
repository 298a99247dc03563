/*
 * Reads or writes `_asset` under its own name; the call itself raises no event.
 */
#include "Fundamentals/Specifics/Attributes/MaterialAttribute.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Fundamentals {

void MaterialAttribute::Serialize(Engine::JsonArchive& archive) { archive.Field("_asset", _asset); }

}  // namespace Implementations::Fundamentals
