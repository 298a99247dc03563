/*
 * Reads and writes an authored record's attributes under the name "_attributes".
 */
#include "Fundamentals/Basics/AttributableAsset.h"

namespace Implementations::Fundamentals {

void AttributableAsset::Serialize(Engine::JsonArchive& archive) { _attributes.Serialize(archive, "_attributes"); }

}  // namespace Implementations::Fundamentals
