#pragma once

#include <array>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace Implementations::Fundamentals {

class IAttribute;

/// How a class compares: by its own class (equal to any instance of it or of a
/// class derived from it, unless that class declares its own), or as its parent
/// does (identity when no ancestor declares equality).
enum class ClassEquality { Declared, Inherited };

/// The identity of one attribute class, made at compile time for every class
/// declared through `Cloneable` or `AbstractAttribute`. Exact-class tests compare
/// addresses; is-a tests read one slot of the ancestor chain, so a lookup never
/// calls `dynamic_cast` for an attribute class.
struct AttributeClass {
  static constexpr std::uint32_t kMaxDepth = 12;

  const std::type_info* type = nullptr;
  const AttributeClass* parent = nullptr;  ///< the attribute class this one derives from
  bool declaresEquality = false;
  std::uint32_t depth = 0;                               ///< 0 for a root class
  std::array<const AttributeClass*, kMaxDepth> ancestors{};  ///< ancestors[d] is the ancestor at depth d

  /// True when this class is `other` or derives from it.
  constexpr bool IsA(const AttributeClass& other) const {
    return this == &other || (other.depth < depth && ancestors[other.depth] == &other);
  }

  /// The class whose equality this one uses, or null for identity comparison.
  constexpr const AttributeClass* EqualityClass() const {
    for (const AttributeClass* c = this; c != nullptr; c = c->parent)
      if (c->declaresEquality) return c;
    return nullptr;
  }
};

template <class T>
constexpr AttributeClass MakeAttributeClass();

/// The descriptor of an attribute class T.
template <class T>
inline constexpr AttributeClass kAttributeClass = MakeAttributeClass<T>();

/// True for classes that carry their own descriptor (declared through `Cloneable`
/// or `AbstractAttribute`); interfaces that attributes implement do not.
template <class T>
concept DescribedAttribute = requires { typename T::AttributeSelf; } && std::is_same_v<typename T::AttributeSelf, T>;

template <class T>
constexpr AttributeClass MakeAttributeClass() {
  using Parent = typename T::AttributeParent;
  AttributeClass result{};
  result.type = &typeid(T);
  result.declaresEquality = T::kClassEquality == ClassEquality::Declared;
  if constexpr (!std::is_same_v<Parent, IAttribute>) {
    static_assert(DescribedAttribute<Parent>, "the parent of an attribute class must be declared through Cloneable");
    const AttributeClass& parent = kAttributeClass<Parent>;
    static_assert(kAttributeClass<Parent>.depth + 1 < AttributeClass::kMaxDepth, "attribute class chain too deep");
    result.parent = &parent;
    result.depth = parent.depth + 1;
    result.ancestors = parent.ancestors;
    result.ancestors[parent.depth] = &parent;
  }
  return result;
}

}  // namespace Implementations::Fundamentals
