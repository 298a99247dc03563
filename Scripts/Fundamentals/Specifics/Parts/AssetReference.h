#pragma once

#include <memory>

namespace Implementations::Fundamentals {

/// A reference to an asset that the attribute does not own. A reference to an
/// asset that no longer exists answers as a missing one.
template <class T>
using AssetReference = std::weak_ptr<const T>;

/// Engine object identity: the same asset, or both missing (or gone).
template <class T>
bool IsSameObject(const AssetReference<T>& a, const AssetReference<T>& b) {
  return a.lock() == b.lock();
}

}  // namespace Implementations::Fundamentals
