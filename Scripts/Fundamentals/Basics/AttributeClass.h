#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace Implementations::Fundamentals {

class IAttribute;

/// How a class compares.
/// - `Declared`: equal to any instance of it or of a class derived from it, unless
///   that class declares its own; the same in both directions; hashed by class.
/// - `Inherited`: as its parent does (identity when no ancestor declares equality).
/// - `Own`: equal to any instance of it or of a class derived from it, also one
///   that declares its own equality, so a base may equal a derived class that does
///   not equal it back; hashed by the text of its own unqualified class name.
/// - `MarkerBase`: the equality of `Own`, hashed by the fixed text "TAttribute",
///   the same for every class that takes it.
enum class ClassEquality { Declared, Inherited, Own, MarkerBase };

/// FNV-1a over a text; stable across runs and builds.
constexpr std::size_t TextHash(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return static_cast<std::size_t>(hash);
}

namespace Detail {
template <class T>
constexpr std::string_view PrettyName() {
  return __PRETTY_FUNCTION__;
}
}  // namespace Detail

/// The class name of T without namespaces or template arguments ("DashAttribute").
template <class T>
constexpr std::string_view UnqualifiedClassName() {
  std::string_view name = Detail::PrettyName<T>();
  const std::size_t start = name.find("T = ") + 4;
  name = name.substr(start, name.find_first_of(";]", start) - start);
  name = name.substr(0, name.find('<'));
  const std::size_t scope = name.rfind("::");
  return scope == std::string_view::npos ? name : name.substr(scope + 2);
}

/// The identity of one attribute class, made at compile time for every class
/// declared through `Cloneable` or `AbstractAttribute`. Exact-class tests compare
/// addresses; is-a tests read one slot of the ancestor chain, so a lookup never
/// calls `dynamic_cast` for an attribute class.
struct AttributeClass {
  static constexpr std::uint32_t kMaxDepth = 12;

  const std::type_info* type = nullptr;
  const AttributeClass* parent = nullptr;  ///< the attribute class this one derives from
  bool declaresEquality = false;
  ClassEquality equality = ClassEquality::Inherited;
  std::size_t textHash = 0;  ///< hash of the identity text (`Own`, `MarkerBase`), else 0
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
  result.equality = T::kClassEquality;
  result.declaresEquality = T::kClassEquality != ClassEquality::Inherited;
  if constexpr (T::kClassEquality == ClassEquality::Own) result.textHash = TextHash(UnqualifiedClassName<T>());
  if constexpr (T::kClassEquality == ClassEquality::MarkerBase) result.textHash = TextHash("TAttribute");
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
