/*
 * Saves and loads a run-time record's attribute map under "_attributes".
 */
#include "Fundamentals/Basics/Attributable.h"

namespace Implementations::Fundamentals {

void Attributable::Serialize(Engine::JsonArchive& archive) { _attributes.Serialize(archive, "_attributes"); }

}  // namespace Implementations::Fundamentals
