#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Core/BasesOf.h"

namespace Engine {

/// What the registry knows of one type.
struct TypeInfo {
  std::string name;                      ///< stable name, "Namespace.Class, Module"
  std::type_index type = typeid(void);
  const TypeInfo* base = nullptr;        ///< the single base class, if registered
  std::vector<const TypeInfo*> interfaces;
  bool isAbstract = true;                ///< false when the registry can create it

  /// Short class name: "Namespace.Class" without the module.
  std::string_view ClassName() const;
};

/// A class that states its stable name and its registered bases itself:
/// `static constexpr std::string_view kTypeName = "Namespace.Class, Module";`
/// and a `RegisteredBases` alias naming the class (see `BasesOf` and `Registered`).
template <class T>
concept SelfDescribedType = requires {
  { T::kTypeName } -> std::convertible_to<std::string_view>;
  typename T::RegisteredBases::Type;
  typename T::RegisteredBases::List;
};

/// Thrown when a name or type is not registered, or a type is used as what it is not.
class TypeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The one registry of the program's named types: names, bases, interfaces,
/// factories and is-a queries. Registration is explicit, one function per
/// module; a base or interface must be registered before the types built on it.
class TypeRegistry {
 public:
  /// The program's registry.
  static TypeRegistry& Instance();

  /// Registers T under a stable name. `Bases<B, I...>` names its base class
  /// first, then its interfaces; each must be registered already. A concrete,
  /// default-constructible T gets a factory. Registering the same type again
  /// under the same name does nothing; under another name it throws.
  template <class T, class... B>
  const TypeInfo& Register(std::string name, Bases<B...> = {});

  /// Registers T under the name and bases the class states itself (`kTypeName`
  /// and `RegisteredBases`); otherwise as the overload above.
  template <SelfDescribedType T>
  const TypeInfo& Register();

  /// The info of a registered type, or null.
  const TypeInfo* Find(std::type_index type) const;
  const TypeInfo* Find(std::string_view name) const;
  template <class T>
  const TypeInfo* Find() const { return Find(typeid(T)); }

  /// The info of the object's run-time class, or null when it is not registered.
  template <class T>
  const TypeInfo* FindOf(const T& object) const { return Find(typeid(object)); }

  /// True when `type` is `ancestor` or derives from it through bases or interfaces.
  bool IsA(const TypeInfo& type, const TypeInfo& ancestor) const;
  bool IsA(std::type_index type, std::type_index ancestor) const;

  /// Creates the named type as a `T`. Throws `TypeError` when the name is unknown,
  /// the type is abstract, or it is not a `T`.
  template <class T>
  std::shared_ptr<T> Create(std::string_view name) const;

  /// Every registered type that is a T, in registration order.
  std::vector<const TypeInfo*> TypesDerivedFrom(std::type_index ancestor) const;

  /// Every registered type, in registration order.
  std::vector<const TypeInfo*> Types() const;

 private:
  using Erased = std::shared_ptr<void>;
  using Cast = Erased (*)(const Erased&);  // one step from a class to one of its direct bases

  struct Entry {
    TypeInfo info;
    Erased (*factory)() = nullptr;  // makes the type itself; null for abstract types
    // The steps to every ancestor, and to itself (no step), computed at registration.
    std::unordered_map<std::type_index, std::vector<Cast>> upcasts;
  };

  // The per-type templates below only hand plain function pointers to these, so a
  // registration source instantiates little code per registered class.
  const TypeInfo* FindRegistered(std::type_index type, const std::string& name) const;
  Entry& Add(std::string name, std::type_index type);
  void AddBase(Entry& entry, std::type_index base, Cast toBase);
  const Entry& Require(std::type_index type, std::string_view usedBy) const;
  Erased CreateAs(std::string_view name, std::type_index target, std::string_view targetName) const;

  template <class T, class Base>
  static Erased UpcastStep(const Erased& object) {
    return Erased(std::static_pointer_cast<Base>(std::static_pointer_cast<T>(object)));
  }
  template <class T>
  static Erased Make() {
    return Erased(std::make_shared<T>());
  }

  std::unordered_map<std::type_index, std::unique_ptr<Entry>> _byType;
  std::unordered_map<std::string, Entry*> _byName;
  std::vector<Entry*> _order;
};

template <class T, class... B>
const TypeInfo& TypeRegistry::Register(std::string name, Bases<B...>) {
  static_assert((std::is_base_of_v<B, T> && ...), "every listed base must be a base of the type");
  if (const TypeInfo* existing = FindRegistered(typeid(T), name)) return *existing;
  // Bases are checked before anything is added, so a failed registration leaves nothing behind.
  (Require(typeid(B), name), ...);
  Entry& entry = Add(std::move(name), typeid(T));
  (AddBase(entry, typeid(B), &UpcastStep<T, B>), ...);
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
    entry.info.isAbstract = false;
    entry.factory = &Make<T>;
  }
  return entry.info;
}

namespace Detail {
// True when T's name is not B's, as it is when T inherits kTypeName instead of declaring its own.
template <class T, class B>
constexpr bool NamesItselfApartFrom() {
  if constexpr (SelfDescribedType<B>)
    return std::string_view(T::kTypeName) != std::string_view(B::kTypeName);
  else
    return true;
}

// True when T states its own name and bases rather than inheriting a parent's.
template <class T, class... B>
constexpr bool DescribesItself(Bases<B...>) {
  return std::is_same_v<typename T::RegisteredBases::Type, T> && (NamesItselfApartFrom<T, B>() && ...);
}
}  // namespace Detail

template <SelfDescribedType T>
const TypeInfo& TypeRegistry::Register() {
  using List = typename T::RegisteredBases::List;
  static_assert(Detail::DescribesItself<T>(List{}),
                "the type inherits its parent's kTypeName or RegisteredBases: declare its own");
  return Register<T>(std::string(T::kTypeName), List{});
}

template <class T>
std::shared_ptr<T> TypeRegistry::Create(std::string_view name) const {
  return std::static_pointer_cast<T>(CreateAs(name, typeid(T), typeid(T).name()));
}

}  // namespace Engine
