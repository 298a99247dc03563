/*
 * Leaves serialization to the attribute map, which is the only state passed to the archive here.
 */
#include "Fundamentals/Specifics/Components/AttributableComponent.h"

namespace Implementations::Fundamentals {

void AttributableComponent::Serialize(Engine::JsonArchive& archive) { _attributes.Serialize(archive, "_attributes"); }

}  // namespace Implementations::Fundamentals
