#include "Fundamentals/Basics/IAttribute.h"

#include <functional>

namespace Implementations::Fundamentals {

bool IAttribute::Equals(const IAttribute& other) const {
  const AttributeClass* mine = Class().EqualityClass();
  if (mine == nullptr) return this == &other;
  return mine == other.Class().EqualityClass();
}

std::size_t IAttribute::GetHashCode() const {
  const AttributeClass* mine = Class().EqualityClass();
  return std::hash<const void*>{}(mine != nullptr ? static_cast<const void*>(mine) : static_cast<const void*>(this));
}

}  // namespace Implementations::Fundamentals
