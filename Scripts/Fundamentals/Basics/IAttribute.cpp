/*
 * Compares and hashes attributes by their equality class rather than their values, falling back to
 * object identity when there is none.
 */
#include "Fundamentals/Basics/IAttribute.h"

#include <functional>

namespace Implementations::Fundamentals {

bool IAttribute::Equals(const IAttribute& other) const {
  const AttributeClass* mine = Class().EqualityClass();
  if (mine == nullptr) return this == &other;
  if (mine->equality == ClassEquality::Own || mine->equality == ClassEquality::MarkerBase)
    return other.Class().IsA(*mine);
  return mine == other.Class().EqualityClass();
}

std::size_t IAttribute::GetHashCode() const {
  const AttributeClass* mine = Class().EqualityClass();
  // A textHash of 0 counts as absent, so the descriptor's address is hashed instead.
  if (mine != nullptr && mine->textHash != 0) return mine->textHash;
  return std::hash<const void*>{}(mine != nullptr ? static_cast<const void*>(mine) : static_cast<const void*>(this));
}

}  // namespace Implementations::Fundamentals
