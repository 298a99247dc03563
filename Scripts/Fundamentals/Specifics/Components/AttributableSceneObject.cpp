/*
 * Leaves serialization to the attribute map; the asset key and release event stay out of it.
 */
#include "Fundamentals/Specifics/Components/AttributableSceneObject.h"

namespace Implementations::Fundamentals {

void AttributableSceneObject::Serialize(Engine::JsonArchive& archive) { _attributes.Serialize(archive, "_attributes"); }

}  // namespace Implementations::Fundamentals
