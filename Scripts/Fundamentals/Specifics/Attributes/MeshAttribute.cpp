/*
 * Carries the catalogue key to and from content; the mesh reference itself is not saved.
 */
#include "Fundamentals/Specifics/Attributes/MeshAttribute.h"

#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Fundamentals {

void MeshAttribute::Serialize(Engine::JsonArchive& archive) { archive.Field("_asset", _asset); }

}  // namespace Implementations::Fundamentals
