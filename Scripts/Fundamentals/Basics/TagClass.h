#pragma once

#include <memory>
#include <typeinfo>

namespace Implementations::Fundamentals {

class ITag;

/// The identity of one tag class: one constant object per class, compared by address.
struct TagClass {
  const std::type_info* type = nullptr;
  std::shared_ptr<ITag> (*create)() = nullptr;  ///< makes a new tag of the class
};

/// A tag class's identity; tags compare by it.
using TagId = const TagClass*;

template <class T>
inline constexpr TagClass kTagClass{&typeid(T), +[]() -> std::shared_ptr<ITag> { return std::make_shared<T>(); }};

/// The identity of the tag class T.
template <class T>
constexpr TagId TagOf() {
  return &kTagClass<T>;
}

}  // namespace Implementations::Fundamentals
