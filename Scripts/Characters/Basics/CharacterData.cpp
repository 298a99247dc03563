/*
 * Hashes every definition to one value, because objects that compare equal must share a hash.
 */
#include "Characters/Basics/CharacterData.h"

#include <functional>
#include <string_view>

namespace Implementations::Characters {

std::size_t CharacterData::GetHashCode() const { return std::hash<std::string_view>{}("CharacterData"); }

}  // namespace Implementations::Characters
